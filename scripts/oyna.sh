#!/usr/bin/env bash
# Builds the game and starts it.
set -euo pipefail
kok="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$kok/scripts/kur.sh" "$kok/build"
exec "$kok/build/zarvenik" "$@"
