#!/usr/bin/env bash
# Installs with apt-get whatever the build and tests need and is missing, and
# the Italian locale the tests also run under.
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev
          libx11-dev libxtst-dev fonts-dejavu-core fonts-liberation xvfb xauth locales)
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
if ! locale -a 2>/dev/null | grep -qi '^it_IT\.utf-\?8$'; then
  $sudo_cmd localedef -i it_IT -f UTF-8 it_IT.UTF-8
fi
