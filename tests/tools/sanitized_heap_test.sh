#!/usr/bin/env bash
# The platform's heap, built into a program under clang's AddressSanitizer, as a fuzzer is: a use after free must still
# be reported. Arguments: the heap's source, then what it links.
set -u
heap=$1
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cat >"$scratch/probe.cpp" <<'CODE'
int main() {
  int* block = new int[4];
  delete[] block;
  return block[1];
}
CODE
clang++ -std=c++20 -fsanitize=address -o "$scratch/probe" "$scratch/probe.cpp" "$heap" "$@" || exit 1
said=$("$scratch/probe" 2>&1) && { echo "the use after free went unreported" >&2; exit 1; }
[[ $said == *heap-use-after-free* ]] || { echo "expected a use after free, not: $said" >&2; exit 1; }
