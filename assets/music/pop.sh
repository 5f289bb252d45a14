# Picking up or placing a piece: a small round "pop", a sine that springs up in pitch and dies
# away within a tenth of a second, softened at the top.
set -euo pipefail
sox -n -r 44100 -c 1 -b 32 "$1" synth 0.09 sine 330/990 fade q 0.002 0.09 0.075 lowpass 3000 gain -n -15
