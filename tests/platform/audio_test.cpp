#include "platform/audio.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

#include <sys/stat.h>

#include "platform/sound_header.hpp"
#include "support/fixtures.hpp"

using namespace std::chrono_literals;
using test_fixtures::TempFolder;
using test_fixtures::wav;

namespace {

// An MP3 of silent 128 kbit/s frames after an encoder's info frame that gives its delay and padding.
std::vector<unsigned char> mp3(int frames, int delay, int padding) {
  constexpr int kFrameBytes = 417;  // 144 * 128000 / 44100
  std::vector<unsigned char> b;
  auto frame = [&] {
    const std::size_t at = b.size();
    b.resize(at + kFrameBytes, 0);
    b[at] = 0xff, b[at + 1] = 0xfb, b[at + 2] = 0x90, b[at + 3] = 0x00;
    return at;
  };
  const std::size_t info = frame() + 4 + 32;  // after the header and the stereo side info
  const unsigned char tag[] = {'I',
                               'n',
                               'f',
                               'o',
                               0,
                               0,
                               0,
                               1,
                               0,
                               0,
                               static_cast<unsigned char>(frames >> 8),
                               static_cast<unsigned char>(frames)};
  std::copy(std::begin(tag), std::end(tag), b.begin() + static_cast<std::ptrdiff_t>(info));
  const std::size_t lame = info + sizeof tag;
  std::copy_n("LAME3.100", 9, b.begin() + static_cast<std::ptrdiff_t>(lame));
  b[lame + 21] = static_cast<unsigned char>(delay >> 4);
  b[lame + 22] = static_cast<unsigned char>((delay & 0xf) << 4 | padding >> 8);
  b[lame + 23] = static_cast<unsigned char>(padding);
  for (int i = 0; i < frames; ++i) frame();
  return b;
}

// Frames alone, without an info frame: they have to be counted.
std::vector<unsigned char> bareMp3(int frames) {
  auto b = mp3(frames, 0, 0);
  b.erase(b.begin(), b.begin() + 417);
  return b;
}

// The pages of an Ogg Vorbis stream that give its rate and its length; no sound in between.
std::vector<unsigned char> oggHeaders(std::uint32_t rate, std::uint64_t samples) {
  std::vector<unsigned char> b = {'O', 'g', 'g', 'S', 0, 2};
  b.resize(28, 0);
  const unsigned char id[] = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2};
  b.insert(b.end(), std::begin(id), std::end(id));
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(rate >> (8 * i)));
  b.resize(200, 0);
  const unsigned char last[] = {'O', 'g', 'g', 'S', 0, 4};
  b.insert(b.end(), std::begin(last), std::end(last));
  for (int i = 0; i < 8; ++i) b.push_back(static_cast<unsigned char>(samples >> (8 * i)));
  b.resize(b.size() + 20, 0);
  return b;
}

engine::Duration samplesAt44k(std::int64_t n) {
  return engine::Duration{n * 1'000'000 / 44100};
}

}  // namespace

TEST(SoundHeader, GivesLengthsWithoutDecoding) {
  TempFolder res;
  res.write("a.wav", wav(22050));
  res.write("b.ogg", oggHeaders(22050, 3 * 22050));
  res.write("c.mp3", mp3(40, 576, 1000));
  res.write("d.mp3", {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 0});
  res.write("e.mp3", bareMp3(200));  // larger than the part read first
  struct Case {
    const char* name;
    std::optional<engine::Duration> length;
  };
  const Case cases[] = {{"a.wav", 500ms},
                        {"b.ogg", 3s},
                        {"c.mp3", samplesAt44k(40 * 1152 - 576 - 1000)},
                        {"d.mp3", std::nullopt},
                        {"e.mp3", samplesAt44k(200 * 1152)},
                        {"none.mp3", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(platform::soundLength(res / c.name), c.length) << c.name;
}

// Headers cut short or lying about their sizes: each gives no length, and no field is read past the
// file's end (the sanitizers watch the reads).
TEST(SoundHeader, BrokenHeadersGiveNoLength) {
  auto le = [](std::uint32_t v) {
    return std::vector<unsigned char>{static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                      static_cast<unsigned char>(v >> 16),
                                      static_cast<unsigned char>(v >> 24)};
  };
  auto join = [](std::initializer_list<std::vector<unsigned char>> parts) {
    std::vector<unsigned char> b;
    for (const auto& p : parts) b.insert(b.end(), p.begin(), p.end());
    return b;
  };
  auto text = [](const char* s) { return std::vector<unsigned char>(s, s + std::strlen(s)); };
  // RIFF, WAVE and a format chunk that ends before its byte rate: 28 bytes in all.
  const auto shortFormat =
      join({text("RIFF"), le(20), text("WAVE"), text("fmt "), le(16), le(0x00020001), le(44100)});
  const auto data = join({text("data"), le(4), le(0)});
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
  } cases[] = {
      {"short-format.wav", shortFormat},
      {"_sai.mp3", shortFormat},  // the content decides, not the name
      {"tiny-format.wav", join({text("RIFF"), le(28), text("WAVE"), text("fmt "), le(4), le(1), data})},
      {"no-rate.wav", join({text("RIFF"), le(36), text("WAVE"), text("fmt "), le(16), le(0x00020001),
                            le(44100), le(0), le(0), data})},
      {"chunk-past-end.wav", join({text("RIFF"), le(20), text("WAVE"), text("LIST"), le(0xfffffff0), le(0)})},
      {"short-id.ogg", join({text("OggS"), std::vector<unsigned char>(24), {1}, text("vorbis"), {0, 0}})},
      {"id3-past-end.mp3", {'I', 'D', '3', 3, 0, 0, 0x7f, 0x7f, 0x7f, 0x7f, 0xff, 0xfb, 0x90, 0}},
  };
  TempFolder res;
  for (const auto& c : cases) {
    res.write(c.name, c.bytes);
    EXPECT_EQ(platform::soundLength(res / c.name), std::nullopt) << c.name;
  }
}

// A sound file the app cannot have made is not opened: a pipe would block, a huge file would be read
// whole. Each loads as missing, with its reason, as does a file that is no sound.
TEST(Audio, RefusesAPipeAndAHugeFileWithoutReadingThem) {
  TempFolder res;
  ASSERT_EQ(::mkfifo((res / "pipe.mp3").c_str(), 0600), 0);
  res.write("huge.mp3", mp3(40, 576, 1000));
  std::filesystem::resize_file(res / "huge.mp3", std::uintmax_t{2} << 30);  // sparse: no disk used
  for (const char* name : {"pipe.mp3", "huge.mp3"})
    EXPECT_EQ(platform::soundLength(res / name), std::nullopt) << name;
  platform::Audio audio(res.path(), false);
  const auto pipe = audio.load("pipe.mp3"), huge = audio.load("huge.mp3");
  EXPECT_FALSE(pipe.ok);
  EXPECT_STREQ(pipe.problem, "is not a regular file: not loaded");
  EXPECT_FALSE(huge.ok);
  EXPECT_STREQ(huge.problem, "is larger than 16 MiB: not loaded");
  res.write("_sai.mp3",
            {'R', 'I', 'F', 'F', 20, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0});
  EXPECT_STREQ(audio.load("_sai.mp3").problem, "is not a sound that can be read: not loaded");
  EXPECT_EQ(audio.load("none.mp3").problem, nullptr) << "a missing file is only missing";
  audio.finishDecoding();
  EXPECT_EQ(audio.chunk("huge.mp3"), nullptr);
}

// The dummy driver stands in for a sound card, so this runs anywhere.
TEST(Audio, GivesExactLengthsAndDecodesInTheBackground) {
  TempFolder res;
  res.write("short.wav", wav(22050));
  res.write("tune.wav", wav(11 * 44100));
  res.write("silence.mp3", mp3(40, 576, 1000));
  platform::Audio audio(res.path(), false);
  ASSERT_EQ(audio.output(), platform::Audio::Output::Dummy);

  const auto shortSound = audio.load("short.wav");
  EXPECT_TRUE(shortSound.ok);
  EXPECT_EQ(shortSound.length, 500ms);
  audio.finishDecoding();
  EXPECT_NE(audio.chunk("short.wav"), nullptr);
  EXPECT_FALSE(audio.load("none.wav").ok);

  // The decoder trims the encoder's delay and padding, so the decoded sound is as long as the header
  // says and a loop of it adds no silence.
  const auto mp3Sound = audio.load("silence.mp3");
  EXPECT_TRUE(mp3Sound.ok);
  EXPECT_NEAR(engine::toMs(mp3Sound.length), engine::toMs(samplesAt44k(40 * 1152 - 576 - 1000)), 1);

  const auto start = std::chrono::steady_clock::now();
  const auto tune = audio.load("tune.wav");
  EXPECT_LT(std::chrono::steady_clock::now() - start, 50ms);
  EXPECT_TRUE(tune.ok);
  EXPECT_EQ(tune.length, 11s);
  audio.play(1, "tune.wav", -1);  // may come before the decoder is done: starts when it is
  audio.play(32, "short.wav", 0);
  EXPECT_TRUE(Mix_Playing(31));
  audio.finishDecoding();
  ASSERT_NE(audio.chunk("tune.wav"), nullptr);
  EXPECT_EQ(audio.load("tune.wav").length, 11s);
  EXPECT_TRUE(Mix_Playing(0));

  audio.pauseAll(true);
  EXPECT_TRUE(Mix_Paused(0));
  audio.pauseAll(false);
  EXPECT_FALSE(Mix_Paused(0));
  audio.stop(1);
  EXPECT_FALSE(Mix_Playing(0));
  audio.play(40, "short.wav", 0);  // no such channel: ignored
}

// Past the budget the sound played longest ago is let go, never one that is playing, and a sound let
// go plays again when asked.
TEST(Audio, KeepsDecodedShortSoundsWithinTheBudget) {
  TempFolder res;
  for (const char* name : {"a.wav", "b.wav", "c.wav"}) res.write(name, wav(44100));
  const std::size_t oneSound = 44100 * 4;
  platform::Audio audio(res.path(), false, 2 * oneSound);
  ASSERT_EQ(audio.output(), platform::Audio::Output::Dummy);

  audio.play(1, "a.wav", -1);  // starts once decoded
  audio.load("b.wav");
  audio.load("c.wav");
  audio.finishDecoding();  // c is over the budget: b goes, as a is playing
  EXPECT_TRUE(Mix_Playing(0));
  EXPECT_NE(audio.chunk("a.wav"), nullptr);
  EXPECT_EQ(audio.chunk("b.wav"), nullptr);
  EXPECT_NE(audio.chunk("c.wav"), nullptr);

  audio.stop(1);
  audio.play(2, "b.wav", 0);  // decoded again; a, now silent and the oldest, goes
  audio.finishDecoding();
  EXPECT_TRUE(Mix_Playing(1));
  EXPECT_EQ(audio.load("b.wav").length, 1s);
  EXPECT_EQ(audio.chunk("a.wav"), nullptr);
  EXPECT_NE(audio.chunk("c.wav"), nullptr);
}
