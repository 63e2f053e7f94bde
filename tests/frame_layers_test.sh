#!/usr/bin/env bash
# The frame's folders are layers: a folder may include the folders below it, never one that
# includes it back, directly or through others. The frame includes nothing of the programs or
# the backends outside it, keeps no source file at its top, and spells every include of its own
# headers from the root ("frame/FOLDER/file.h"), so that a reader sees the layer of each.
#   tests/frame_layers_test.sh [ROOT]
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root/frame"
failed=0
fail() {
  echo "frame layers: $*"
  failed=1
}

for file in *; do
  [ -d "$file" ] || fail "frame/$file stands at the frame's top; it belongs in the folder of its layer"
done

declare -A uses=()
for folder in */; do
  folder=${folder%/}
  uses[$folder]=""
  while IFS= read -r line; do
    file=${line%%:*}
    included=$(sed -n 's/^#include "\([^"]*\)".*/\1/p' <<<"${line#*:}")
    case $included in
      frame/*/*)
        other=${included#frame/}
        other=${other%%/*}
        [ -e "$included" ] 2>/dev/null || [ -e "../$included" ] ||
          fail "frame/$file includes $included, which does not exist"
        [ "$other" = "$folder" ] || uses[$folder]+=" $other"
        ;;
      *) fail "frame/$file includes \"$included\": the frame's own headers are spelled frame/FOLDER/file.h, and nothing outside the frame is included" ;;
    esac
  done < <(grep -H '^#include "' "$folder"/* || true)
done

# A folder that reaches itself through the folders it uses is part of a loop.
for folder in "${!uses[@]}"; do
  declare -A seen=()
  queue=(${uses[$folder]})
  path=""
  while [ "${#queue[@]}" -gt 0 ]; do
    next=${queue[0]}
    queue=("${queue[@]:1}")
    [ -n "${seen[$next]:-}" ] && continue
    seen[$next]=1
    if [ "$next" = "$folder" ]; then
      fail "frame/$folder includes a folder that includes it back (folders reached on the way:${path})"
      break
    fi
    path+=" $next"
    queue+=(${uses[$next]:-})
  done
  unset seen
done

[ "$failed" -eq 0 ] && echo "frame layers: ${#uses[@]} folders, no loop"
exit "$failed"
