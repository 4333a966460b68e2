#!/usr/bin/env bash
# Builds the game, starts the stand-in game server on a free loopback port and runs the online program
# against it; the stand-in stops when the program ends. Its accounts and game states live only as long as
# the stand-in runs.
set -euo pipefail
kok="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$kok/scripts/kur.sh" "$kok/build"
cikti="$(mktemp)"
"$kok/build/deneme_sunucusu" --oyun >"$cikti" &
sunucu=$!
trap 'kill "$sunucu" 2>/dev/null || true; rm -f "$cikti"' EXIT
adres=""
for _ in $(seq 100); do
    adres="$(sed -n 's/^DENEME_SUNUCUSU_ADRESI=//p' "$cikti")"
    [ -n "$adres" ] && break
    sleep 0.1
done
if [ -z "$adres" ]; then
    echo "Deneme sunucusu başlamadı." >&2
    exit 1
fi
echo "Deneme sunucusu: $adres"
ZARVENIK_SUNUCU_ADRESI="$adres" "$kok/build/zarvenik_cevrimici" "$@"
