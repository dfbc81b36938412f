#!/usr/bin/env bash
# Shoots every screen of the game at three shapes, 16:9 (1920x1080), 20:9 (2400x1080) and 4:3
# (2048x1536), and lays each shape's shots out on one sheet to look at:
#   OUT/sheet-1920x1080.png, OUT/sheet-2400x1080.png, OUT/sheet-2048x1536.png
# and the single shots under OUT/<shape>/.
#
# The screens are found, not listed: every registered scene is loaded, and every window its
# Local layer can open is opened in binding order (with the in-game overlay over a step, as the
# game does), shot, and shot again with its hint panel open when it has one; the overlay's
# leave panel and the Project layer's windows (settings, parents' gate) are shot over the menu.
# The menu screens are shot again in German and Russian. A window added by anyone shows up on
# the next run.
#
#   scripts/contact-sheet.sh [BUILD_DIR] [OUT_DIR]
# BUILD_DIR defaults to build-sheet (configured and built here when it has no game yet);
# OUT_DIR to contact-sheet. Lines the game could not run are listed in OUT/problems.txt.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-sheet}
out=${2:-$root/contact-sheet}
game=$build/littledishes
tool=$build/tools/contactsheet/contactsheet
font=$build/assets/fonts/Andika-Regular.ttf

if [[ ! -x $game || ! -x $tool ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLD_BUILD_TESTS=OFF -DLD_BUILD_BENCH=OFF
  cmake --build "$build" -j4 --target littledishes contactsheet assets
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
: >"$out/problems.txt"

# One headless run, on a fresh data directory (a first launch), reading a script from standard
# input; answers on standard output.
run() {  # SHAPE LANGUAGE < script
  LC_ALL=$2 LANG=$2 "$game" --headless --windowed "$1" --seed 7 --data-dir "$(mktemp -d "$work/data-XXXXXX")" \
    --script - 2>>"$work/log.txt"
}

# The scenes, each once (the menu is registered under two names).
mapfile -t registered < <(printf 'scenes\nquit\n' | run 1920x1080 C.UTF-8)
scenes=()
declare -A seen=()
for s in "${registered[@]}"; do
  base=${s##*/}
  [[ -n ${seen[$base]:-} ]] && continue
  seen[$base]=1
  scenes+=("$s")
done

# Per scene, its windows ("Name" or "Name pop-up") and which hint buttons exist.
declare -A windows=() hint=() hintClose=()
hintNames=(btnTutorial btnTutorialClick)
closeNames=(btnCloseTutorial btnTutorialClose btnTutorialClickClose)
for s in "${scenes[@]}"; do
  windows[$s]=$(printf 'scene %s\nwindows Local\nquit\n' "$s" | run 1920x1080 C.UTF-8 | grep -v '^error:' || true)
  probe="scene $s"$'\n'
  while read -r w _; do
    [[ -z $w ]] && continue
    for b in "${hintNames[@]}" "${closeNames[@]}"; do probe+="print $w/$b"$'\n'; done
  done <<<"${windows[$s]}"
  mapfile -t answers < <(printf '%squit\n' "$probe" | run 1920x1080 C.UTF-8)
  i=0
  while read -r w _; do
    [[ -z $w ]] && continue
    for b in "${hintNames[@]}"; do
      [[ ${answers[$i]:-error} != error:* && -z ${hint[$s/$w]:-} ]] && hint[$s/$w]=$b
      i=$((i + 1))
    done
    for b in "${closeNames[@]}"; do
      [[ ${answers[$i]:-error} != error:* && -z ${hintClose[$s/$w]:-} ]] && hintClose[$s/$w]=$b
      i=$((i + 1))
    done
  done <<<"${windows[$s]}"
done

# The script that walks every screen of one shape; shots are named NN-scene-window[-what].
# Normal windows come first, in binding order, each under the overlay as a step opens it; then
# the overlay's leave panel; then the pop-ups (the finish) over the last step.
walk() {  # DIR
  local dir=$1 n=0 s w kind
  shot() { n=$((n + 1)); printf 'shot %s/%03d-%s.png\n' "$dir" "$n" "$1"; }
  one() {  # WINDOW KIND
    printf 'open Local %s\n' "$1"
    [[ $overlay == 1 && $2 != pop-up ]] && printf 'open Local GeneralScene\n'
    printf 'wait 1.6\n'
    shot "$name-$1"
    if [[ -n ${hint[$s/$1]:-} ]]; then
      printf 'tap %s/%s\nwait 1.4\n' "$1" "${hint[$s/$1]}"
      shot "$name-$1-hint"
      [[ -n ${hintClose[$s/$1]:-} ]] && printf 'tap %s/%s\nwait 0.3\n' "$1" "${hintClose[$s/$1]}"
    fi
    return 0
  }
  for s in "${scenes[@]}"; do
    local name=${s##*/} overlay=0
    grep -qx 'GeneralScene pop-up' <<<"${windows[$s]}" && overlay=1
    printf 'scene %s\nwait 0.6\n' "$s"
    while read -r w kind; do
      [[ -z $w || $w == GeneralScene || $kind == pop-up ]] && continue
      one "$w" "$kind"
    done <<<"${windows[$s]}"
    if [[ $overlay == 1 ]]; then
      printf 'tap GeneralScene/homeButton\nwait 0.6\n'
      shot "$name-GeneralScene-leave"
      printf 'tap GeneralScene/closeBtn\nwait 0.2\n'
    fi
    while read -r w kind; do
      [[ -z $w || $w == GeneralScene || $kind != pop-up ]] && continue
      one "$w" "$kind"
    done <<<"${windows[$s]}"
  done
}

# The grown-ups' windows and the menu screens, in one language.
menus() {  # DIR TAG
  local dir=$1 tag=$2 n=900
  shot() { n=$((n + 1)); printf 'shot %s/%03d-%s.png\n' "$dir" "$n" "$1"; }
  printf 'scene Scenes/Menu\nwait 1.2\n'
  shot "Menu-$tag"
  printf 'open Project Settings\nwait 1.2\n'
  shot "Settings-$tag"
  printf 'open Project ForParents\nwait 0.8\n'
  shot "ForParents-$tag"
  printf 'tap ForParents/buttonCross\nwait 0.3\ntap Settings/btnClose\nwait 1.0\n'
  printf 'open Local SelectMenu\nwait 1.2\n'
  shot "SelectMenu-$tag"
}

for shape in 1920x1080 2400x1080 2048x1536; do
  dir=$out/$shape
  rm -rf "$dir"
  mkdir -p "$dir"
  { walk "$dir"; printf 'quit\n'; } | run "$shape" C.UTF-8 | sed "s|^|$shape: |" >>"$out/problems.txt" || true
  for lang in en_GB.UTF-8 de_DE.UTF-8 ru_RU.UTF-8; do
    { menus "$dir" "${lang%%_*}"; printf 'quit\n'; } | run "$shape" "$lang" | sed "s|^|$shape ${lang%%_*}: |" >>"$out/problems.txt" || true
  done
  args=()
  for f in "$dir"/*.png; do
    label=$(basename "$f" .png)
    args+=("${label#*-}=$f")
  done
  columns=6
  [[ $shape == 2048x1536 ]] && columns=7
  "$tool" "$out/sheet-$shape.png" "$columns" 420 "$font" "Little Dishes, every screen at $shape" "${args[@]}"
  echo "$out/sheet-$shape.png: ${#args[@]} screens"
done
if [[ -s $out/problems.txt ]]; then
  echo "lines the game could not run: $out/problems.txt"
fi
