#!/usr/bin/env python3
"""Record the lines of a script as common/NAME.mp3 and winphone/NAME.ogg in the audio folder."""

import argparse
import json
import re
import sys
from importlib.resources import files
from pathlib import Path

import numpy as np
import onnx
import onnxruntime
import pyloudnorm
import soundfile
from huggingface_hub import hf_hub_download
from scipy.ndimage import maximum_filter1d, uniform_filter1d
from tqdm import tqdm

MODEL = "onnx-community/Kokoro-82M-v1.0-ONNX"
REVISION = "1939ad2a8e416c0acfeecc08a694d14ef25f2231"
DURATIONS = "/encoder/Clip_output_0"  # frames per phoneme, inside the model
AUDIO = Path(__file__).resolve().parents[2] / "assets" / "audio"  # the app's sound folder
RATE = 24_000
FRAME = 600  # samples

# A short word said on its own comes out with a stray vowel at either end,
# so every line is said after this sentence and then cut from it.
LEAD_IN = "What is the next word? "

TITLE_SPEED, WORD_SPEED = 0.7, 0.9  # titles come to about 170 words a minute
TITLE_SECONDS, WORD_SECONDS = 2.05, 0.45  # pages time their steps by a clip's length
BLANK_TO_END = 2.0  # the app says a number into a title's "_" this many seconds before its end
BLANK_SECONDS = 0.6  # the least room for that number
LOUDNESS = -20.0  # LUFS
PEAK = 0.8

# Words that the dictionary lacks, or gives in a form that sounds wrong here.
PRONUNCIATIONS = {
    "S": "ˈes",
    "X": "ˌɛks",
    "a": "ɐ",
    "animals": "ˈænəmᵊlz",
    "eighth": "ˈAtθ",
    "go": "ɡˈO",
    "kettle": "kˈɛdᵊl",
    "makes": "mˈAks",
    "ninety": "nˈInti",
    "penguin": "pˈɛŋɡwɪn",
    "that's": "ðˈæts",
    "the": "ðə",
    "to": "tə",
    "x-ray": "ˈɛksɹˌA",
}


class Pronouncer:
    """Turns American English into the model's phonemes. A lone capital is a letter's name."""

    def __init__(self):
        data = files("misaki") / "data"
        silver, gold = (json.loads((data / f"us_{n}.json").read_bytes()) for n in ("silver", "gold"))
        self.words = silver | gold | PRONUNCIATIONS

    def __call__(self, text):
        phonemes = re.sub(r"[A-Za-z'-]+", lambda match: self.word(match[0]), text)
        phonemes = re.sub(r"\bðə(?= [ˈˌ]?[AIOWYaeiuæɑɔəɛɜɪʌ])", "ði", phonemes)  # "the" before a vowel
        return phonemes.replace("ɾ", "T")

    def word(self, word):
        entry = self.words.get(word if len(word) == 1 else word.lower())
        if entry:
            return entry["DEFAULT"] if isinstance(entry, dict) else entry
        if "-" in word:
            return " ".join(self.word(part) for part in word.split("-"))
        raise ValueError(f'"{word}" is not in the dictionary: add it to PRONUNCIATIONS')


class Speaker:
    def __init__(self, voice):
        model = onnx.load(hf_hub_download(MODEL, "onnx/model.onnx", revision=REVISION))
        model.graph.output.add().name = DURATIONS
        tokenizer = Path(hf_hub_download(MODEL, "tokenizer.json", revision=REVISION))
        self.model = onnxruntime.InferenceSession(model.SerializeToString())
        self.tokens = json.loads(tokenizer.read_bytes())["model"]["vocab"]
        self.styles = np.fromfile(voice, np.float32).reshape(-1, 1, 256)  # one for each length of line
        self.pronounce = Pronouncer()

    def say(self, text, speed):
        lead_in = self.pronounce(LEAD_IN)
        tokens = [self.tokens[phoneme] for phoneme in lead_in + self.pronounce(text)]
        inputs = {
            "input_ids": np.array([[0, *tokens, 0]]),
            "style": self.styles[len(tokens) - 1],
            "speed": np.array([speed], np.float32),
        }
        sound, frames = (output.ravel() for output in self.model.run(None, inputs))
        ends = np.cumsum(frames).astype(int) * FRAME
        start, stop = ends[len(lead_in) - 2], ends[len(lead_in)]
        return trimmed(sound[start + power(sound[start:stop], 0.04).argmin() :])


def samples(seconds):
    return round(seconds * RATE)


def power(sound, seconds):
    """Mean power in a sliding window, one value for each sample."""
    width = samples(seconds)
    return np.convolve(np.pad(sound**2, width // 2, "reflect"), np.ones(width) / width, "valid")


def padded(sound, seconds):
    return np.pad(sound, (0, max(0, samples(seconds) - len(sound))))


def trimmed(sound):
    """Drops the silence at both ends, keeping soft consonants such as "f" and "th"."""
    level = power(sound, 0.01)
    heard = np.flatnonzero(level > level.max() * 10**-4.5)
    sound = sound[max(0, heard[0] - samples(0.015)) : heard[-1] + samples(0.03)].copy()
    fade = np.linspace(0, 1, samples(0.01))
    sound[: len(fade)] *= fade
    sound[-len(fade) :] *= fade[::-1]
    return sound


def levelled(sound):
    """Sets the loudness, then eases down the few peaks that would pass PEAK."""
    loudness = pyloudnorm.Meter(RATE).integrated_loudness(sound)
    sound = sound * 10 ** ((LOUDNESS - loudness) / 20)
    width = samples(0.01) + 1
    excess = maximum_filter1d(np.maximum(np.abs(sound) / PEAK, 1), width)
    return sound / uniform_filter1d(excess, width)


def with_blank(speaker, text):
    before, after = (part.strip() for part in text.split("_"))
    opening, ending = speaker.say(before + "…", TITLE_SPEED), speaker.say(after, 1.0)
    blank = samples(BLANK_TO_END) - len(ending)
    if blank < samples(BLANK_SECONDS):
        raise ValueError(f'"{after}" takes too long to leave room for the number')
    return np.concatenate([opening, np.zeros(blank), ending])


def record(speaker, name, text):
    if "_" in text:
        return levelled(with_blank(speaker, text))
    sentence = text if text[-1] in ".!?" else text + "."
    speed, seconds = (TITLE_SPEED, TITLE_SECONDS) if name.startswith("title") else (WORD_SPEED, WORD_SECONDS)
    return levelled(padded(speaker.say(sentence, speed), seconds))


def save(sound, folder, name):
    for path in folder / "common" / f"{name}.mp3", folder / "winphone" / f"{name}.ogg":
        path.parent.mkdir(parents=True, exist_ok=True)
        soundfile.write(path, sound, RATE, compression_level=0.3)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("script", type=Path, help="a header, then one name, tab and text to a line")
    parser.add_argument("voice", type=Path, help="a Kokoro voice file; the clips use af_heart.bin")
    parser.add_argument("names", nargs="*", help="the clips to record (default: all)")
    parser.add_argument("--out", type=Path, default=AUDIO, help=f"where the clips go (default: {AUDIO})")
    args = parser.parse_args()

    lines = dict(line.split("\t") for line in args.script.read_text("utf-8").splitlines()[1:])
    if unknown := set(args.names) - set(lines):
        parser.error(f"not in the script: {', '.join(sorted(unknown))}")
    speaker = Speaker(args.voice)
    for name in tqdm(args.names or lines, unit="clip", disable=None):
        try:
            save(record(speaker, name, lines[name]), args.out, name)
        except ValueError as error:
            sys.exit(f"{name}: {error}")


if __name__ == "__main__":
    main()
