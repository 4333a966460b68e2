#!/usr/bin/env bash
# Builds the game, starts the stand-in game server on a free loopback port and runs the online program
# against it; the stand-in stops when the program ends. Its accounts and game states live only as long as
# the stand-in runs.
set -euo pipefail
kok="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$kok/scripts/deneme_sunucusu_ortak.sh"
"$kok/scripts/kur.sh" "$kok/build"
sunucu=""
trap '[ -z "$sunucu" ] || kill "$sunucu" 2>/dev/null || true' EXIT
deneme_sunucusunu_baslat
ZARVENIK_SUNUCU_ADRESI="$adres" "$kok/build/zarvenik_cevrimici" "$@"
