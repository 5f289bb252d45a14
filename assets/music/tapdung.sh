# A right tap: a light two-note chime rising a major sixth (A5 to F#6). Each note is a sine with a
# faint octave above it, rings briefly and fades smoothly.
set -euo pipefail
parts=$(mktemp -d)
trap 'rm -rf "$parts"' EXIT
note() { # file, frequency, start, length
  sox -n -r 44100 -c 1 -b 32 "$parts/low.wav" synth "$4" sine "$2"
  sox -n -r 44100 -c 1 -b 32 "$parts/high.wav" synth "$4" sine "$(awk -v f="$2" 'BEGIN { print 2 * f }')"
  sox -m -v 0.4 "$parts/low.wav" -v 0.08 "$parts/high.wav" "$1" \
    fade q 0.003 "$4" "$(awk -v l="$4" 'BEGIN { print l - 0.01 }')" pad "$3"
}
note "$parts/1.wav" 880 0 0.12
note "$parts/2.wav" 1479.98 0.075 0.28
sox -m -v 0.6 "$parts/1.wav" -v 1 "$parts/2.wav" "$1" gain -n -13
