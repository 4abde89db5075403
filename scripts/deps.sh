#!/usr/bin/env bash
# Installs the Debian packages the program needs to build, test and run, when any is missing.
set -euo pipefail
packages=(cmake g++ make qt6-base-dev qt6-svg-dev libpugixml-dev
          fonts-liberation xvfb xauth clang-format)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
