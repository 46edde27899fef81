#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build needs (with --test, also what the tests need; with
# --screenshots, a virtual screen), then configures and builds into build/.
# Safe to run again: it installs only what is missing.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${PELOTRIX_BUILD_DIR:-$root/build}

packages=(cmake g++ make pkg-config git qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
    fonts-liberation qt6-translations-l10n)
if [[ ${1:-} == --test ]]; then
    # mdb-export and the npm package mdb-reader are the independent readers of the tests;
    # sqlite is the reference the benchmarks compare against; locales lets the reader's test
    # build a Spanish LC_NUMERIC; a virtual screen (Xvfb, with xwininfo to see its windows)
    # lets the signal test face a modal box that waits as it does on a desktop.
    packages+=(mdbtools libsqlite3-dev locales xvfb xauth x11-utils)
    # The package test builds a .deb: dpkg-shlibdeps finds the libraries it depends on.
    packages+=(dpkg-dev)
    # The format test holds every source to the committed .clang-format.
    packages+=(clang-format)
    # A Node.js from elsewhere brings its own npm, which Debian's npm package would conflict with.
    command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)
fi
if [[ ${1:-} == --screenshots ]]; then
    packages+=(xvfb xauth)
fi

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=()
    [[ $(id -u) == 0 ]] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [[ ${1:-} == --test ]] && [[ ! -d $root/tests/node/node_modules/mdb-reader ]]; then
    (cd "$root/tests/node" && npm ci --no-audit --no-fund --loglevel=error)
fi

cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Running the program needs only the program and the demo generator; the rest is for tests.
targets=()
[[ -n ${1:-} ]] || targets=(--target pelotrix pelotrix-db)
cmake --build "$build_dir" --parallel "$(nproc)" "${targets[@]}"
