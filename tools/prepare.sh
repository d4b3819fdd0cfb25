# Shared by ./run and ./check: source it, then call `install_packages` and `build`.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_packages() {
  local wanted missing=() package as_root=()
  mapfile -t wanted < <(grep -vE '^\s*(#|$)' "$root/packages.txt")
  if ! command -v apt-get >/dev/null; then
    [ -d "$root/build" ] || echo "There is no apt here. Fathom needs your system's equivalents of: ${wanted[*]}" >&2
    return
  fi
  for package in "${wanted[@]}"; do
    dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing ${missing[*]}"
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
  [ -f "$root/build/$1/build.ninja" ] || cmake -S "$root" --preset "$1"
  cmake --build "$root/build/$1" --target "${2:-all}"
}
