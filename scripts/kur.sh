#!/usr/bin/env bash
# Installs what the game needs from Debian's packages, then configures and builds it.
# Usage: scripts/kur.sh [build-dir] [extra cmake args...]
set -euo pipefail
kok="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
derleme="${1:-$kok/build}"
shift || true

paketler=(
    cmake ninja-build g++ pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    nlohmann-json3-dev libtsl-ordered-map-dev
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
    libfribidi-dev libharfbuzz-dev libfreetype-dev
    libtheora-dev libvorbis-dev libogg-dev
    libcurl4-openssl-dev libssl-dev libsecret-1-dev libcpp-httplib-dev
    libpng-dev
    xvfb xdotool x11-apps
)

eksik=()
for p in "${paketler[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        eksik+=("$p")
    fi
done
if ((${#eksik[@]})); then
    sudo_komutu=()
    if [ "$(id -u)" -ne 0 ]; then sudo_komutu=(sudo); fi
    echo "Eksik paketler kuruluyor: ${eksik[*]}"
    "${sudo_komutu[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_komutu[@]}" apt-get install -y -qq --no-install-recommends "${eksik[@]}"
fi

ekler=()
if [ -n "${CI:-}" ]; then ekler+=(-DZARVENIK_WERROR=ON); fi
cmake -S "$kok" -B "$derleme" -G Ninja "${ekler[@]}" "$@"
cmake --build "$derleme" --parallel "$(nproc)"
