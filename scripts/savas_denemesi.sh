#!/usr/bin/env bash
# Builds the game and starts the stand-in game server; the online program opens first so a guest can sign in
# and choose a race, then the battle trial starts on that character in the offline battle scene. The stand-in
# stops when the trial ends. Usage: scripts/savas_denemesi.sh [dunya-1|dunya-2] [options of the trial program]
set -euo pipefail
kok="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$kok/scripts/deneme_sunucusu_ortak.sh"
"$kok/scripts/kur.sh" "$kok/build"
dunya="${1:-dunya-1}"
shift || true
veri="$(mktemp -d)"
sunucu=""
trap '[ -z "$sunucu" ] || kill "$sunucu" 2>/dev/null || true; rm -rf "$veri"' EXIT
deneme_sunucusunu_baslat
echo "Çevrimiçi oyunda konuk olarak gir, $dunya dünyasında ırkını seç ve pencereyi kapat."
ZARVENIK_SUNUCU_ADRESI="$adres" "$kok/build/zarvenik_cevrimici" --veri-dizini "$veri"
echo "Savaş denemesi başlıyor."
MORVATH_GAME_WORLD="$dunya" MORVATH_TEST_SERVER_PORT="${adres##*:}" \
    MORVATH_GAME_IDENTITY="$veri/phone_cloud_identity.json" "$kok/build/zarvenik_sunucu_denemesi" "$@"
