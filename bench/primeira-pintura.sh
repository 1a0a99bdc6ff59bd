#!/usr/bin/env bash
# A new player's first start of every program beside Debian's CuteMaze, on one Xvfb with openbox: the time from
# launch to the main window standing mapped on the screen, and the resident memory 3 s after launch. Medians of
# several runs, CuteMaze started just before each; each run has fresh data and settings folders.
# [PROGRAMAS="Zadorira Dazove"] bench/primeira-pintura.sh [build folder] [runs]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
vezes=${2:-5}
referencia=/usr/games/cutemaze
raiz=$(mktemp -d)
tela=:$((RANDOM % 900 + 100))
pids=()
limpar() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$raiz"; }
trap limpar EXIT
Xvfb "$tela" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 & pids+=($!)
export DISPLAY=$tela
until xdpyinfo > /dev/null 2>&1; do sleep 0.05; done
openbox > /dev/null 2>&1 & pids+=($!)
until wmctrl -m > /dev/null 2>&1; do sleep 0.05; done

# One run: "<milliseconds to the window> <resident kB at 3 s>"; with ESPERAR=0, the window's time alone.
medir() {
  local casa=$raiz/casa$RANDOM
  mkdir -p "$casa/dados" "$casa/config"
  local inicio fim pid
  inicio=$(date +%s%N)
  XDG_DATA_HOME=$casa/dados XDG_CONFIG_HOME=$casa/config HOME=$casa "$@" > /dev/null 2>&1 & pid=$!
  # xdotool's own --sync looks only every half second; a tight loop sees the window within a few milliseconds.
  until xdotool search --onlyvisible --pid "$pid" > /dev/null; do :; done
  fim=$(date +%s%N)
  local rss=0
  if [[ ${ESPERAR:-1} == 1 ]]; then
    sleep $(awk -v d=$(((fim - inicio) / 1000000)) 'BEGIN { r = 3 - d / 1000; print (r > 0 ? r : 0) }')
    rss=$(awk '/^VmRSS/ { print $2 }' /proc/$pid/status)
  fi
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$(((fim - inicio) / 1000000)) $rss"
}
mediana() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# The reference's memory, once; its time is measured beside each program, run for run, so that a machine that
# speeds up or slows down during the benchmark moves both sides of a ratio alike.
memorias=()
for ((i = 0; i < vezes; i++)); do memorias+=("$(medir "$referencia" | cut -d' ' -f2)"); done
mr=$(printf '%s\n' "${memorias[@]}" | mediana)
printf '%-10s %8s %8s %6s %10s %6s\n' program "ms" "ref ms" ratio "RSS kB" ratio
for p in ${PROGRAMAS:-Zadorira Ruvuzeze Tessalyne Ravazuziv Dazove Rodir Shuffrel Zudaro General Naval Pinolo Sortilo \
         Reversi Dadid Varaduz}; do
  tempos=() referencias=() residentes=()
  for ((i = 0; i < vezes; i++)); do
    referencias+=("$(ESPERAR=0 medir "$referencia" | cut -d' ' -f1)")
    read -r t m < <(medir "$build/bin/$p")
    tempos+=("$t") residentes+=("$m")
  done
  t=$(printf '%s\n' "${tempos[@]}" | mediana)
  tr=$(printf '%s\n' "${referencias[@]}" | mediana)
  m=$(printf '%s\n' "${residentes[@]}" | mediana)
  printf '%-10s %8d %8d %6.2f %10d %6.2f\n' "$p" "$t" "$tr" "$(echo "$t / $tr" | bc -l)" "$m" "$(echo "$m / $mr" | bc -l)"
done
printf '%-10s %8s %8s %6s %10d %6s\n' cutemaze - - - "$mr" 1.00
