# A wrong answer, said kindly: a soft "uh-oh" of two rounded tones falling a minor third
# (G4, then E4 sinking a little), over in under half a second.
set -euo pipefail
parts=$(mktemp -d)
trap 'rm -rf "$parts"' EXIT
tone() { # file, start, length, then frequency and level of each partial; a frequency may sweep
  local out=$1 start=$2 length=$3 inputs=() i=0
  shift 3
  while (($#)); do
    sox -n -r 44100 -c 1 -b 32 "$parts/p$i.wav" synth "$length" sine "$1"
    inputs+=(-v "$2" "$parts/p$i.wav")
    shift 2
    i=$((i + 1))
  done
  sox -m "${inputs[@]}" "$out" fade h 0.03 "$length" 0.12 pad "$start"
}
tone "$parts/uh.wav" 0 0.19 392 0.4 784 0.08 1176 0.03
tone "$parts/oh.wav" 0.2 0.26 329.63/311.13 0.4 659.26/622.25 0.08 988.89/933.38 0.03
sox -m "$parts/uh.wav" "$parts/oh.wav" "$1" gain -n -15
