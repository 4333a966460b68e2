# Sourced by the scripts that play against the stand-in game server (needs $kok): starts it with --oyun on a
# free loopback port and sets $sunucu (its process id) and $adres; the caller's exit trap stops it.
deneme_sunucusunu_baslat() {
    local cikti
    cikti="$(mktemp)"
    "$kok/build/deneme_sunucusu" --oyun >"$cikti" &
    sunucu=$!
    adres=""
    for _ in $(seq 100); do
        adres="$(sed -n 's/^DENEME_SUNUCUSU_ADRESI=//p' "$cikti")"
        [ -n "$adres" ] && break
        sleep 0.1
    done
    # The stand-in prints only its first line; the open file may go.
    rm -f "$cikti"
    if [ -z "$adres" ]; then
        echo "Deneme sunucusu başlamadı." >&2
        return 1
    fi
    echo "Deneme sunucusu: $adres"
}
