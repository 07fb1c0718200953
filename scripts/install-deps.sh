#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those missing.
# As root with apt-get; otherwise through sudo; otherwise lists what is missing and exits 2.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config clang
          libgtest-dev libgmock-dev libbenchmark-dev
          libglm-dev nlohmann-json3-dev libpugixml-dev libfmt-dev libicu-dev libfribidi-dev libpng-dev
          lld tmux)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "install-deps: missing packages (run as root to install): ${missing[*]}" >&2
  exit 2
fi

echo "install-deps: installing ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
