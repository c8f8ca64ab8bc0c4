/*
 * Composes the game's sounds as short scores of tones and noise, then renders each into a clip.
 * Each builder returns a Score whose first number is its length in seconds, and places tones in it
 * by start time, length, pitch, wave, volume and envelope. Create runs all the builders and hands
 * the results to AudioClip::Synthesize. The builders share only the constant envelopes and the Run
 * helper, so one sound can be retuned without touching the others.
 */
#include "game/audio/SoundBank.h"

#include <array>
#include <initializer_list>

namespace Tavrin::Audio {
namespace {

using engine::synth::Envelope;
using engine::synth::MidiToHz;
using engine::synth::Note;
using engine::synth::Score;
using engine::synth::Tone;
using engine::synth::Wave;

constexpr Envelope kPerc{0.0005f, 0.03f, 0.0f, 0.01f};   // a tick that dies on its own
constexpr Envelope kBlip{0.001f, 0.02f, 0.6f, 0.02f};    // a short chip-tune note
constexpr Envelope kPluck{0.002f, 0.08f, 0.35f, 0.06f};  // a note that rings out
constexpr Envelope kSoft{0.02f, 0.1f, 0.8f, 0.12f};      // gentle, for the lobby

// Notes one after another, `step` apart, each held `length`.
void Run(Score& s, float start, float step, float length, std::initializer_list<int> midi, Wave wave, float volume,
         Envelope env, float duty = 0.5f) {
  // Time advances for a note of 0 or less too, so such a number is a rest. Notes overlap when
  // length is greater than step.
  float t = start;
  for (int m : midi) {
    if (m > 0) s.Add(Tone(t, length, MidiToHz(static_cast<float>(m)), wave, volume, env, 0, duty));
    t += step;
  }
}

// A square tick with a shorter noise burst on top, over within 12 ms to feel immediate.
Score Click() {
  Score s{0.05f};
  s.Add(Tone(0, 0.012f, 2200, Wave::Square, 0.25f, kPerc, 1400, 0.3f));
  s.Add(Tone(0, 0.008f, 8000, Wave::Noise, 0.12f, kPerc));
  return s;
}

// Two falling notes, 220 then 165 Hz, a fourth apart. The second ends at 0.19 s, inside the 0.22 s
// score.
Score ClickError() {
  Score s{0.22f};
  s.Add(Tone(0, 0.07f, 220, Wave::Square, 0.22f, kBlip));
  s.Add(Tone(0.1f, 0.09f, 165, Wave::Square, 0.22f, kBlip));
  return s;
}

Score ButtonPop() {
  Score s{0.14f};
  s.Add(Tone(0, 0.07f, 300, Wave::Sine, 0.5f, kBlip, 900));
  // Starts before the first tone ends at 0.07 s, and at 900 Hz, the second frequency given to that
  // tone, so the two join.
  s.Add(Tone(0.05f, 0.04f, 900, Wave::Triangle, 0.25f, kPerc));
  return s;
}

// Both directions use the same two pitches a fifth apart: rising for on, falling for off.
Score Switch(bool on) {
  Score s{0.14f};
  s.Add(Tone(0, 0.04f, on ? 660.0f : 990.0f, Wave::Square, 0.18f, kBlip, 0, 0.25f));
  s.Add(Tone(0.05f, 0.05f, on ? 990.0f : 660.0f, Wave::Square, 0.18f, kBlip, 0, 0.25f));
  return s;
}

// Opening and closing swap the two frequencies of the sine; the faint noise under it is the same
// for both.
Score Popup(bool opening) {
  Score s{0.18f};
  s.Add(Tone(0, 0.09f, opening ? 350.0f : 800.0f, Wave::Sine, 0.4f, kBlip, opening ? 800.0f : 350.0f));
  s.Add(Tone(0, 0.06f, 3000, Wave::Noise, 0.06f, kBlip));
  return s;
}

Score NotificationNormal() {
  Score s{0.35f};
  // E then A above it, at 0 and 0.09 s; the rise sets it apart from the falling warning.
  Run(s, 0, 0.09f, 0.08f, {76, 81}, Wave::Triangle, 0.35f, kPluck);
  return s;
}

Score NotificationWarning() {
  Score s{0.4f};
  // A then F below it, in the harsher square wave.
  Run(s, 0, 0.12f, 0.1f, {69, 65}, Wave::Square, 0.2f, kBlip);
  return s;
}

Score NotificationSuccess() {
  Score s{0.45f};
  // A rising C major chord with starts at 0, 0.07 and 0.14 s.
  Run(s, 0, 0.07f, 0.07f, {72, 76, 79}, Wave::Triangle, 0.35f, kPluck);
  return s;
}

Score LevelUpChime() {
  Score s{0.9f};
  // The chord of the success cue carried on to the next C. Each note lasts 0.1 s against a step of
  // 0.08 s, so neighbours overlap slightly.
  Run(s, 0, 0.08f, 0.1f, {72, 76, 79, 84}, Wave::Triangle, 0.35f, kPluck);
  // Comes in at 0.32 s, where a fifth note of the run would fall, one octave above its last note.
  s.Add(Tone(0.32f, 0.3f, MidiToHz(96), Wave::Sine, 0.15f, kPluck));
  return s;
}

Score EquipItem() {
  Score s{0.18f};
  s.Add(Tone(0, 0.03f, 392, Wave::Square, 0.2f, kPerc));
  s.Add(Tone(0, 0.05f, 5000, Wave::Noise, 0.12f, kPerc));
  // Twice the 392 Hz of the first tone, so the cue jumps up an octave.
  s.Add(Tone(0.04f, 0.05f, 784, Wave::Square, 0.15f, kBlip, 0, 0.125f));
  return s;
}

Score CraftItem() {
  Score s{0.35f};
  // Two equal blows 0.14 s apart, each a noise burst over a low square tone.
  for (float at : {0.0f, 0.14f}) {
    s.Add(Tone(at, 0.04f, 3000, Wave::Noise, 0.25f, kPerc));
    s.Add(Tone(at, 0.05f, 180, Wave::Square, 0.25f, kPerc, 120));
  }
  return s;
}

// Note 83 then 88, a fourth up, with a quiet sine an octave above the second note. CoinDown plays
// the same pair in reverse.
Score CoinSparkle() {
  Score s{0.35f};
  s.Add(Tone(0, 0.05f, MidiToHz(83), Wave::Square, 0.18f, kBlip, 0, 0.25f));
  s.Add(Tone(0.05f, 0.2f, MidiToHz(88), Wave::Square, 0.18f, kPluck, 0, 0.25f));
  s.Add(Tone(0.08f, 0.15f, MidiToHz(100), Wave::Sine, 0.06f, kPluck));
  return s;
}

// Shorter and slightly quieter than CoinSparkle; its last tone ends at 0.11 s.
Score CoinSparkleShort() {
  Score s{0.16f};
  s.Add(Tone(0, 0.03f, MidiToHz(88), Wave::Square, 0.15f, kBlip, 0, 0.25f));
  s.Add(Tone(0.03f, 0.08f, MidiToHz(95), Wave::Square, 0.15f, kPluck, 0, 0.25f));
  return s;
}

Score CoinDown() {
  Score s{0.22f};
  s.Add(Tone(0, 0.04f, MidiToHz(88), Wave::Square, 0.18f, kBlip, 0, 0.25f));
  s.Add(Tone(0.05f, 0.12f, MidiToHz(83), Wave::Square, 0.18f, kPluck, 0, 0.25f));
  return s;
}

// A ratchet click each time one of the eight sector pins passes the pointer,
// over five turns and a bit, timed by the wheel's smooth start and stop.
Score WheelSpin() {
  constexpr float seconds = 4, pins = 8, turns = 5.5f;
  Score s{seconds + 0.1f};
  // 8 pins times 5.5 turns gives 44 steps. The loop runs from 1 to 43, so there is no click at the
  // very start or at the final stop.
  const int clicks = static_cast<int>(pins * turns);
  float x = 0;
  for (int i = 1; i < clicks; ++i) {
    // When the wheel has passed i pins: the blend x^3 (x (6x - 15) + 10) inverted by halving.
    const float share = static_cast<float>(i) / static_cast<float>(clicks);
    // The blend only rises, so the time of the previous pin is a valid lower bound for this one.
    // Twenty halvings narrow the range to about a millionth of the spin.
    float lo = x, hi = 1;
    for (int step = 0; step < 20; ++step) {
      const float mid = (lo + hi) / 2;
      const float turned = mid * mid * mid * (mid * (6 * mid - 15) + 10);
      (turned < share ? lo : hi) = mid;
    }
    // x is a share of the four seconds. Pin 22 is half the way, where the blend is 0.5 at x = 0.5,
    // so it clicks at 2 s; the first click falls near 0.57 s and the last near 3.43 s.
    x = lo;
    s.Add(Tone(x * seconds, 0.012f, 1800, Wave::Square, 0.18f, kPerc, 900, 0.3f));
  }
  return s;
}

Score HitThud() {
  Score s{0.18f};
  // The low sine carries the weight of the blow, and the 30 ms of noise gives its edge.
  s.Add(Tone(0, 0.1f, 170, Wave::Sine, 0.6f, kPluck, 45));
  s.Add(Tone(0, 0.03f, 900, Wave::Noise, 0.3f, kPerc));
  return s;
}

Score Whoosh() {
  Score s{0.4f};
  // Uses its own envelope, because the shared ones begin far more abruptly than a passing swish
  // needs.
  s.Add(Tone(0, 0.28f, 1500, Wave::Noise, 0.25f, Envelope{0.1f, 0.1f, 0.5f, 0.08f}, 7000));
  return s;
}

Score VictoryFanfare() {
  Score s{1.8f};
  // Pairs of start time and MIDI note. The holds below are matched by index, so both arrays must
  // keep the same number of entries.
  const std::array<std::pair<float, int>, 6> lead{
      {{0, 67}, {0.13f, 72}, {0.26f, 76}, {0.39f, 79}, {0.75f, 76}, {0.88f, 79}}};
  const std::array<float, 6> holds{0.12f, 0.12f, 0.12f, 0.3f, 0.12f, 0.6f};
  for (std::size_t i = 0; i < lead.size(); ++i)
    s.Add(Tone(lead[i].first, holds[i], MidiToHz(static_cast<float>(lead[i].second)), Wave::Square, 0.2f, kPluck));
  s.Add(Tone(0, 0.7f, MidiToHz(48), Wave::Triangle, 0.35f, kSoft));
  // The bass returns with the second phrase at 0.75 s, after the first bass note has ended at 0.7
  // s.
  s.Add(Tone(0.75f, 0.8f, MidiToHz(48), Wave::Triangle, 0.35f, kSoft));
  s.Add(Tone(0.88f, 0.6f, MidiToHz(84), Wave::Triangle, 0.12f, kPluck));
  return s;
}

Score DefeatSting() {
  Score s{2.1f};
  Run(s, 0, 0.32f, 0.3f, {67, 66, 65}, Wave::Square, 0.2f, kBlip);
  // Continues the run: its notes start at 0, 0.32 and 0.64 s, so 0.96 s is the next step, and 64
  // is the next semitone down. The bass two octaves below ends at 1.96 s, within the score.
  s.Add(Tone(0.96f, 0.8f, MidiToHz(64), Wave::Square, 0.2f, kSoft));
  s.Add(Tone(0.96f, 1.0f, MidiToHz(40), Wave::Triangle, 0.35f, kSoft));
  return s;
}

// 120 beats a minute, four bars of A minor, F, C and G: drums, bass and a square lead.
Score BattleLoop() {
  // A bar lasts 2 s and the loop 8 s. The last bass note starts at 7.75 s and ends at 7.95 s,
  // before the loop point; longer notes could run past it.
  constexpr float beat = 0.5f, eighth = beat / 2, bar = beat * 4;
  Score s{bar * 4, true};
  const std::array<int, 4> roots{45, 41, 48, 43};
  const std::array<std::array<int, 8>, 4> lead{{{69, 72, 76, 72, 74, 72, 69, 67},
                                                {65, 69, 72, 69, 72, 74, 72, 69},
                                                {64, 67, 72, 67, 76, 74, 72, 67},
                                                {67, 71, 74, 71, 74, 76, 74, 71}}};
  for (std::size_t b = 0; b < 4; ++b) {
    const float at = bar * static_cast<float>(b);
    for (int k = 0; k < 4; ++k) {
      const float t = at + beat * static_cast<float>(k);
      s.Add(Tone(t, 0.09f, 130, Wave::Sine, 0.55f, kPluck, 40));               // kick
      if (k % 2 == 1) s.Add(Tone(t, 0.08f, 2000, Wave::Noise, 0.22f, kPerc));  // snare
      s.Add(Tone(t + eighth, 0.02f, 9000, Wave::Noise, 0.07f, kPerc));         // hat
    }
    for (int e = 0; e < 8; ++e) {
      const float t = at + eighth * static_cast<float>(e);
      // Every second eighth jumps up an octave, so the first bar alternates between notes 45 and
      // 57.
      const int octave = e % 2 == 1 ? 12 : 0;
      s.Add(Tone(t, 0.2f, MidiToHz(static_cast<float>(roots[b] + octave)), Wave::Triangle, 0.35f, kBlip));
      s.Add(Tone(t, 0.18f, MidiToHz(static_cast<float>(lead[b][static_cast<std::size_t>(e)])), Wave::Square, 0.16f,
                 kPluck, 0, 0.25f));
    }
  }
  return s;
}

// 100 beats a minute, four calm bars of C, A minor, F and G.
Score LobbyLoop() {
  // A bar lasts 2.4 s and the loop 9.6 s. The last bass note ends at 9.48 s, just before the loop
  // point.
  constexpr float beat = 0.6f, eighth = beat / 2, bar = beat * 4;
  Score s{bar * 4, true};
  const std::array<int, 4> roots{48, 45, 41, 43};
  const std::array<std::array<int, 4>, 4> chords{
      {{60, 64, 67, 72}, {57, 60, 64, 69}, {53, 57, 60, 65}, {55, 59, 62, 67}}};
  const std::array<std::array<int, 4>, 4> tune{
      {{76, 79, 77, 76}, {72, 76, 74, 72}, {69, 72, 74, 76}, {74, 71, 72, 74}}};
  for (std::size_t b = 0; b < 4; ++b) {
    const float at = bar * static_cast<float>(b);
    s.Add(Tone(at, beat * 1.8f, MidiToHz(static_cast<float>(roots[b])), Wave::Triangle, 0.3f, kSoft));
    s.Add(Tone(at + beat * 2, beat * 1.8f, MidiToHz(static_cast<float>(roots[b])), Wave::Triangle, 0.3f, kSoft));
    for (int e = 0; e < 8; ++e) {
      // Gives chord notes 0, 1, 2, 3, 3, 2, 1, 0, so the top note sounds twice in the middle of
      // the bar.
      const std::size_t i = static_cast<std::size_t>(e < 4 ? e : 7 - e);  // up and back down
      s.Add(Tone(at + eighth * static_cast<float>(e), 0.22f, MidiToHz(static_cast<float>(chords[b][i])), Wave::Triangle,
                 0.12f, kPluck));
    }
    for (int q = 0; q < 4; ++q) {
      const float t = at + beat * static_cast<float>(q);
      s.Add(Tone(t, beat * 0.8f, MidiToHz(static_cast<float>(tune[b][static_cast<std::size_t>(q)])), Wave::Square, 0.1f,
                 kSoft));
      // A faint tick on each beat is the only percussion here.
      s.Add(Tone(t, 0.02f, 8000, Wave::Noise, 0.04f, kPerc));
    }
  }
  return s;
}

}  // namespace

// Renders every clip up front. A new sound needs a member, a score and a line here; a member left
// out stays null, and AudioController::PlayClip ignores a null clip without a message.
SoundBank SoundBank::Create() {
  using engine::AudioClip;
  SoundBank b;
  b.click = AudioClip::Synthesize("click", Click());
  b.clickError = AudioClip::Synthesize("click error", ClickError());
  b.buttonPop = AudioClip::Synthesize("button pop", ButtonPop());
  b.switchOn = AudioClip::Synthesize("switch on", Switch(true));
  b.switchOff = AudioClip::Synthesize("switch off", Switch(false));
  b.popupOn = AudioClip::Synthesize("popup on", Popup(true));
  b.popupOff = AudioClip::Synthesize("popup off", Popup(false));
  b.notificationNormal = AudioClip::Synthesize("notification", NotificationNormal());
  b.notificationWarning = AudioClip::Synthesize("warning", NotificationWarning());
  b.notificationSuccess = AudioClip::Synthesize("success", NotificationSuccess());
  b.levelUpChime = AudioClip::Synthesize("level up", LevelUpChime());
  b.equipItem = AudioClip::Synthesize("equip", EquipItem());
  b.craftItem = AudioClip::Synthesize("craft", CraftItem());
  b.coinSparkle = AudioClip::Synthesize("coin", CoinSparkle());
  b.coinSparkleShort = AudioClip::Synthesize("coin in battle", CoinSparkleShort());
  b.coinDown = AudioClip::Synthesize("coin down", CoinDown());
  b.wheelSpin = AudioClip::Synthesize("wheel spin", WheelSpin());
  b.hitThud = AudioClip::Synthesize("hit", HitThud());
  b.whoosh = AudioClip::Synthesize("whoosh", Whoosh());
  b.victoryFanfare = AudioClip::Synthesize("victory", VictoryFanfare());
  b.defeatSting = AudioClip::Synthesize("defeat", DefeatSting());
  b.battleMusic = AudioClip::Synthesize("battle music", BattleLoop());
  b.lobbyMusic = AudioClip::Synthesize("lobby music", LobbyLoop());
  return b;
}

}  // namespace Tavrin::Audio
