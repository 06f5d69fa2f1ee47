#!/usr/bin/env bash
# Times "quorva teams" on a 64 MB file beside grep looking for the same marker.
# Usage: bench/teams_vs_grep.sh path/to/quorva
set -euo pipefail
quorva=${1:?usage: teams_vs_grep.sh path/to/quorva}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
python3 - "$dir/BIG.LGE" <<'PY'
import random, sys
random.seed(11)
n = 64 << 20
data = bytearray(random.getrandbits(8) for _ in range(1 << 20)) * 64
data = data.replace(b"T", b"t")
for k in range(30):
    at = 100 + k * (n // 31)
    data[at:at + 4] = b"T00:"
open(sys.argv[1], "wb").write(data)
PY
: > "$dir/BIG.PYR"
best() {  # best of five wall-clock runs, in ms
  local best=999999
  for _ in 1 2 3 4 5; do
    local t0 t1
    # Output goes to a file: GNU grep stops at its first match when it writes to /dev/null.
    t0=$(date +%s%N); "$@" > "$dir/out"; t1=$(date +%s%N)
    local ms=$(( (t1 - t0) / 1000000 ))
    (( ms < best )) && best=$ms
  done
  echo "$best"
}
cat "$dir/BIG.LGE" > /dev/null  # warm the page cache
echo "quorva teams: $(best "$quorva" teams "$dir/BIG.LGE") ms (teams found: $("$quorva" teams "$dir/BIG.LGE" | wc -l))"
echo "grep -boaF:   $(best grep -boaF 'T00:' "$dir/BIG.LGE") ms (matches: $(grep -boaF 'T00:' "$dir/BIG.LGE" | wc -l))"
