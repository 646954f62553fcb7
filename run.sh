#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on the demo client.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh
exec build/bin/calcdump demo/clients/DEMOFOUN24Z "$@"
