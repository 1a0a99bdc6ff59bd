#!/usr/bin/env bash
# Every program's window stands on the screen before any picture plug-in is loaded but the icon and JPEG readers:
# pictures are read by the reader their format names, since asking Qt to guess loads every plug-in it has, a cost
# each start would pay before its first paint.
# primeira-pintura.sh <build folder>
set -euo pipefail
build=$1
if [ -z "${DISPLAY:-}" ] || ! command -v xdotool > /dev/null; then
  echo "no display: the programs were not started"
  exit 0
fi
raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT
falhas=0
falha() { echo "FALHA: $*"; falhas=$((falhas + 1)); }
for p in Zadorira Ruvuzeze Tessalyne Ravazuziv Dazove Rodir Shuffrel Zudaro General Naval Pinolo Sortilo Reversi \
         Dadid Varaduz; do
  casa=$raiz/$p
  mkdir -p "$casa/dados" "$casa/config"
  XDG_DATA_HOME=$casa/dados XDG_CONFIG_HOME=$casa/config HOME=$casa "$build/bin/$p" > "$casa/saida" 2>&1 & pid=$!
  # Waits while the program lives, so that one that ends at start says how instead of timing out.
  if ! timeout 30 bash -c "until xdotool search --onlyvisible --pid $pid > /dev/null 2>&1; do
                             kill -0 $pid 2> /dev/null || exit 1; sleep 0.01; done"; then
    if kill -0 "$pid" 2> /dev/null; then
      falha "$p: no window on the screen after 30 s; its windows: $(xdotool search --pid "$pid" 2> /dev/null | tr '\n' ' ')"
      grep -E '^(State|Threads):' "/proc/$pid/status" || true
      command -v gdb > /dev/null && gdb -p "$pid" -batch -ex 'thread apply all bt 12' 2> /dev/null | grep -E '^(#|Thread)' | head -60
    else
      status=0
      wait "$pid" || status=$?
      falha "$p: ended with status $status before a window came on the screen"
    fi
    tail -n 40 "$casa/saida"
  else
    for plugin in $(grep -o 'imageformats/libq[a-z0-9]*\.so' "/proc/$pid/maps" | sort -u | sed 's#.*/##'); do
      case $plugin in
        libqico.so | libqjpeg.so) ;;
        *) falha "$p: $plugin was loaded before the first paint" ;;
      esac
    done
  fi
  kill "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
done
exit $((falhas > 0))
