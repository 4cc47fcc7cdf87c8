#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as a distribution would: in a tree of its own,
# with the flags dpkg-buildflags gives (hardening included), the programs
# alone (no tests, no GoogleTest or Google Benchmark needed), installed
# under /usr. Writes ruvaru2_VERSION_ARCH.deb and its -dbgsym .ddeb.
#
# usage: tools/build-deb.sh [BUILD_DIR [OUT_DIR]]
#   BUILD_DIR  default: build-deb
#   OUT_DIR    default: BUILD_DIR/packages
# RUVARU2_JOBS sets the build's parallel jobs (default: all processors).
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build-deb}
out=${2:-$build/packages}

# dpkg-buildflags maps the current folder out of the debug information.
cd "$here"
# Every hardening feature Debian offers, unless the caller chose otherwise.
export DEB_BUILD_MAINT_OPTIONS=${DEB_BUILD_MAINT_OPTIONS:-hardening=+all}
eval "$(dpkg-buildflags --export=sh)"
# CMake reads no CPPFLAGS: the preprocessor's flags go with the compiler's.
export CXXFLAGS="$CPPFLAGS $CXXFLAGS"

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
cmake --build "$build" -j"${RUVARU2_JOBS:-$(nproc)}"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out"
