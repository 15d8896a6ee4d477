// The 35 sound effects as WAVE files (22050 Hz, 8-bit, mono): each is a few
// layers of tones and noise with their own pitch sweeps and envelopes, faded
// in and out so that no effect starts or ends with a click.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "content/gen/content.h"
#include "content/gen/synth.h"

namespace {

// Turns a table of layered tones and noises into finished WAVE resources. MakeSounds walks the
// table, and for each effect Render adds every layer into one shared buffer of ints, Normalize
// scales the sum, and WaveFile packs it into bytes behind a header. Scaling has to wait for the
// last layer, because overlapping layers can add up beyond the 8-bit range, and it has to come
// before WaveFile, which cuts off whatever is still too large. Times in milliseconds and pitches
// in hertz are converted through kRate, and the noise starts from fixed seeds, so it repeats from
// run to run.
constexpr int kRate = 22050;

// Render handles the two noises apart from the pitched waves, and TRIANGLE is its switch's
// default, so a new pitched wave without a case of its own would sound as a triangle.
enum Wave { SINE, SQUARE, SAW, TRIANGLE, NOISE, LOWNOISE };

// The table fills this by position, so reordering or inserting a field silently shifts the meaning
// of every row.
struct Layer {
    Wave wave;
    int f0, f1;        // pitch at start and end, Hz (noise: brightness 1..100)
    // The start counts from the beginning of the effect, so layers may overlap or leave gaps of
    // silence.
    int start, length; // milliseconds
    // Matters only relative to the other layers of the same effect, since Normalize rescales the
    // sum afterwards.
    int volume;        // 0..100
    int attack;        // milliseconds
    // Counted back from the end of the layer, not added to its length.
    int release;       // milliseconds (linear fade at the end of the layer)
    int wobbleRate;    // tremolo / pulsing in Hz (0 none)
    int wobbleDepth;   // 0..100
};

// The sound number picks the resource id, the noise seeds and the loudness class; the text is only
// a label for the reader.
struct Effect {
    int sound;
    const char* what;
    std::vector<Layer> layers;
};

// Sound numbers are explicit and skip 3, so a row's position says nothing about its number. The
// order of layers within a row does matter, because each layer's noise seed follows from its
// place.
std::vector<Effect> Effects() {
    return {
        {1, "score chime", {{SINE, 1319, 1319, 0, 120, 70, 2, 80, 0, 0}, {SINE, 1760, 1760, 110, 260, 70, 2, 220, 0, 0},
                            {SINE, 3520, 3520, 110, 200, 15, 2, 180, 0, 0}}},
        {2, "guard laugh", {{SAW, 180, 150, 0, 160, 70, 10, 60, 0, 0}, {SAW, 175, 140, 220, 160, 70, 10, 60, 0, 0},
                            {SAW, 170, 120, 440, 220, 70, 10, 120, 0, 0}, {LOWNOISE, 30, 30, 0, 660, 15, 10, 100, 9, 80}}},
        {4, "hurt grunt", {{SAW, 220, 140, 0, 220, 70, 8, 120, 0, 0}, {LOWNOISE, 25, 25, 0, 200, 25, 5, 100, 0, 0}}},
        {5, "death groan", {{SAW, 260, 70, 0, 900, 65, 20, 300, 6, 30}, {LOWNOISE, 8, 8, 850, 250, 90, 2, 200, 0, 0},
                            {SINE, 70, 40, 850, 250, 80, 2, 200, 0, 0}}},
        {6, "caught: shout and scuffle", {{SQUARE, 520, 700, 0, 250, 55, 5, 60, 0, 0},
                                          {LOWNOISE, 20, 20, 250, 500, 70, 10, 150, 14, 90},
                                          {SINE, 110, 80, 300, 150, 60, 2, 100, 0, 0}}},
        {7, "whip crack", {{NOISE, 100, 100, 0, 60, 100, 1, 50, 0, 0}, {LOWNOISE, 60, 20, 40, 200, 50, 2, 180, 0, 0}}},
        {8, "pain cry and smack", {{NOISE, 80, 80, 0, 50, 90, 1, 40, 0, 0}, {SQUARE, 780, 520, 40, 320, 55, 10, 150, 12, 30}}},
        {9, "saw rasp", {{NOISE, 70, 70, 0, 260, 70, 20, 60, 0, 0}, {NOISE, 55, 55, 320, 260, 70, 20, 60, 0, 0},
                         {NOISE, 70, 70, 640, 260, 70, 20, 60, 0, 0}, {SAW, 900, 1100, 0, 900, 15, 20, 100, 6, 100}}},
        {10, "crowbar scrape and creak", {{LOWNOISE, 30, 30, 0, 400, 60, 20, 100, 0, 0},
                                          {SAW, 300, 180, 350, 500, 45, 30, 200, 18, 60}}},
        {11, "brick smash", {{NOISE, 90, 40, 0, 350, 100, 1, 300, 0, 0}, {SINE, 120, 60, 0, 200, 70, 1, 150, 0, 0},
                             {LOWNOISE, 40, 40, 250, 400, 40, 10, 380, 20, 70}}},
        {12, "dull kick thump", {{SINE, 150, 45, 0, 220, 100, 1, 180, 0, 0}, {LOWNOISE, 20, 20, 0, 80, 50, 1, 70, 0, 0}}},
        {13, "straining grunt", {{SAW, 150, 180, 0, 700, 60, 60, 200, 9, 40}, {LOWNOISE, 15, 15, 0, 700, 25, 60, 200, 0, 0}}},
        {14, "rope machine ratchet", {{NOISE, 60, 60, 0, 800, 70, 5, 100, 14, 100},
                                      {SAW, 200, 160, 0, 800, 30, 20, 200, 14, 100}}},
        {15, "gate chains and creak", {{NOISE, 90, 90, 0, 900, 50, 20, 200, 22, 90},
                                       {SAW, 140, 90, 100, 900, 45, 50, 300, 5, 40},
                                       {SINE, 60, 40, 900, 300, 90, 2, 250, 0, 0}}},
        {16, "off-key trumpet", {{SAW, 466, 440, 0, 250, 60, 20, 40, 6, 20}, {SAW, 622, 587, 250, 500, 70, 15, 200, 6, 30},
                                 {SQUARE, 470, 440, 0, 750, 15, 20, 200, 0, 0}}},
        {17, "munching", {{LOWNOISE, 40, 40, 0, 120, 70, 10, 60, 0, 0}, {LOWNOISE, 45, 45, 200, 120, 70, 10, 60, 0, 0},
                          {LOWNOISE, 35, 35, 400, 120, 70, 10, 60, 0, 0}, {LOWNOISE, 42, 42, 600, 120, 70, 10, 60, 0, 0}}},
        {18, "crystal sparkle", {{SINE, 1568, 1568, 0, 500, 50, 3, 450, 0, 0}, {SINE, 2093, 2093, 80, 500, 45, 3, 450, 0, 0},
                                 {SINE, 2637, 2637, 160, 500, 40, 3, 450, 0, 0}, {SINE, 3136, 3136, 240, 600, 35, 3, 550, 0, 0}}},
        {19, "horse neigh and hoof", {{SAW, 600, 900, 0, 250, 55, 20, 50, 25, 60}, {SAW, 900, 450, 250, 450, 55, 5, 250, 25, 70},
                                      {SINE, 110, 50, 750, 180, 90, 1, 150, 0, 0}}},
        {20, "whoosh then clack", {{LOWNOISE, 10, 80, 0, 350, 40, 200, 50, 0, 0}, {NOISE, 90, 90, 350, 80, 90, 1, 70, 0, 0},
                                   {SQUARE, 1200, 900, 350, 60, 40, 1, 50, 0, 0}, {NOISE, 80, 80, 460, 60, 60, 1, 50, 0, 0}}},
        {21, "glass shatter", {{NOISE, 100, 100, 0, 500, 80, 1, 450, 0, 0}, {SINE, 3200, 3100, 0, 300, 30, 1, 280, 30, 100},
                               {SINE, 4400, 4300, 100, 350, 25, 1, 330, 23, 100}, {SINE, 2700, 2700, 200, 300, 25, 1, 280, 17, 100}}},
        {22, "giggle and kiss squeak", {{SINE, 900, 1100, 0, 120, 50, 5, 40, 18, 60}, {SINE, 1000, 1200, 150, 120, 50, 5, 40, 18, 60},
                                        {SINE, 1100, 1300, 300, 120, 50, 5, 40, 18, 60}, {SINE, 1500, 2600, 550, 180, 60, 5, 80, 0, 0}}},
        {23, "cow moo", {{SAW, 150, 120, 0, 1100, 65, 150, 350, 4, 15}, {SAW, 300, 240, 0, 1100, 25, 150, 350, 4, 15}}},
        {24, "clucking chickens", {{SQUARE, 700, 500, 0, 80, 45, 5, 40, 0, 0}, {SQUARE, 720, 520, 150, 80, 45, 5, 40, 0, 0},
                                   {SQUARE, 820, 560, 260, 120, 45, 5, 60, 0, 0}, {SQUARE, 680, 480, 500, 80, 45, 5, 40, 0, 0},
                                   {SQUARE, 900, 600, 620, 140, 45, 5, 80, 0, 0}}},
        {25, "explosion", {{NOISE, 100, 20, 0, 1400, 100, 2, 1200, 0, 0}, {SINE, 80, 30, 0, 900, 90, 2, 800, 0, 0},
                           {LOWNOISE, 30, 30, 500, 1200, 50, 50, 1100, 11, 60}}},
        {26, "smooch", {{LOWNOISE, 40, 40, 0, 60, 50, 10, 30, 0, 0}, {SINE, 500, 1600, 50, 150, 70, 5, 80, 0, 0}}},
        {27, "buzzing swarm", {{SAW, 220, 230, 0, 900, 45, 80, 250, 33, 50}, {SAW, 247, 240, 0, 900, 40, 80, 250, 29, 50},
                               {SAW, 196, 205, 0, 900, 35, 80, 250, 41, 50}}},
        {28, "knife spell zap", {{SQUARE, 200, 2000, 0, 450, 45, 5, 150, 30, 50}, {SINE, 2000, 3500, 300, 400, 40, 5, 350, 20, 100}}},
        {29, "snake-charmer flute", {{SINE, 587, 587, 0, 220, 60, 30, 40, 6, 15}, {SINE, 622, 622, 220, 160, 60, 20, 40, 6, 15},
                                     {SINE, 740, 740, 380, 220, 60, 20, 40, 6, 15}, {SINE, 622, 622, 600, 160, 60, 20, 40, 6, 15},
                                     {SINE, 587, 587, 760, 400, 60, 20, 250, 6, 25}}},
        {30, "group laughter", {{SAW, 300, 260, 0, 140, 50, 10, 60, 0, 0}, {SAW, 380, 330, 60, 140, 45, 10, 60, 0, 0},
                                {SAW, 290, 250, 200, 140, 50, 10, 60, 0, 0}, {SAW, 400, 350, 260, 140, 45, 10, 60, 0, 0},
                                {SAW, 280, 230, 400, 200, 50, 10, 150, 0, 0}, {SAW, 360, 300, 460, 200, 45, 10, 150, 0, 0}}},
        {31, "blender whir", {{SAW, 180, 320, 0, 1000, 50, 150, 200, 0, 0}, {NOISE, 40, 40, 0, 1000, 30, 150, 200, 50, 40}}},
        {32, "frog spell poof", {{LOWNOISE, 10, 90, 0, 300, 70, 30, 150, 0, 0}, {SINE, 300, 1200, 0, 400, 40, 30, 250, 0, 0},
                                 {NOISE, 60, 60, 300, 200, 40, 5, 180, 0, 0}}},
        {33, "sword swish", {{LOWNOISE, 20, 90, 0, 200, 70, 60, 100, 0, 0}}},
        {34, "sword clang", {{SINE, 1800, 1780, 0, 500, 50, 1, 480, 0, 0}, {SINE, 2650, 2620, 0, 400, 35, 1, 380, 0, 0},
                             {NOISE, 100, 100, 0, 40, 80, 1, 35, 0, 0}}},
        {35, "cursor tick", {{SINE, 2200, 2000, 0, 25, 45, 1, 18, 0, 0}}},
        {36, "crisp click", {{NOISE, 100, 100, 0, 12, 80, 1, 10, 0, 0}, {SQUARE, 1500, 1200, 0, 20, 30, 1, 15, 0, 0}}},
    };
}

// Adds one layer to the mix sample by sample: pitch or brightness first, then the raw wave, then
// the envelope and volume. It adds rather than overwrites, so earlier layers survive.
void Render(std::vector<int>& mix, const Layer& L, uint32_t seed) {
    int start = L.start * kRate / 1000;
    // At least one sample each, because all three lengths are used as divisors or bounds below.
    int length = std::max(1, L.length * kRate / 1000);
    int attack = std::max(1, L.attack * kRate / 1000);
    int release = std::max(1, L.release * kRate / 1000);
    // The mix only ever grows; new samples are zero, so a gap between layers stays silent.
    if (static_cast<int>(mix.size()) < start + length)
        mix.resize(static_cast<size_t>(start + length), 0);
    uint32_t phase = 0, wobble = 0;
    // Xorshift can never leave a state of zero, so the 1 keeps a seed of 0 from producing a
    // constant value instead of noise.
    uint32_t noise = seed * 2654435761u + 1u;
    int low = 0, held = 0;
    for (int i = 0; i < length; ++i) {
        // Slides linearly from f0 towards f1: 520 to 700 Hz gives 610 halfway through. The wide
        // type keeps the product from overflowing on long layers.
        int f = L.f0 + static_cast<int>(static_cast<long long>(L.f1 - L.f0) * i / length);
        int v = 0;
        if (L.wave == NOISE || L.wave == LOWNOISE) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            int n = static_cast<int>(noise & 255) - 128;
            // brightness f 1..100: how fast a one-pole filter follows the noise
            int k = std::max(1, std::min(100, f));
            // The same brightness sounds duller here: 30 becomes a filter step of 10 percent
            // instead of 30.
            if (L.wave == LOWNOISE)
                k = std::max(1, k / 3);
            // At k = 100 the raw noise passes unchanged. Smaller steps smooth it, and integer
            // division drops small moves: at k = 10 a difference below 10 changes nothing.
            low += (n - low) * k / 100;
            held = low;
            v = held;
        } else {
            // The full 32-bit range is one cycle, so wrapping round is intended. Adding up steps,
            // rather than computing the phase from the time, lets the pitch slide without jumps in
            // the wave. At 441 Hz a cycle takes 50 samples.
            phase += static_cast<uint32_t>(static_cast<long long>(f) * 65536 * 65536 / kRate);
            // The top eight bits give the position in the cycle, 0 to 255.
            int ph = static_cast<int>(phase >> 24);
            switch (L.wave) {
            case SINE: v = SineByte(ph); break;
            case SQUARE: v = ph < 128 ? 90 : -90; break;
            case SAW: v = 110 - ph * 220 / 256; break;
            default: v = (ph < 128 ? ph * 2 - 128 : 383 - ph * 2); break;
            }
        }
        int env = 100;
        if (i < attack)
            env = 100 * i / attack;
        // Where attack and release overlap, the lower of the two wins, so a short layer still
        // fades out.
        if (length - i < release)
            env = std::min(env, 100 * (length - i) / release);
        if (L.wobbleRate > 0) {
            wobble += static_cast<uint32_t>(static_cast<long long>(L.wobbleRate) * 65536 * 65536 / kRate);
            int w = SineByte(static_cast<int>(wobble >> 24));   // -127..127
            // The factor swings between 100 minus the depth and 100 percent, so tremolo only ever
            // lowers the level. A depth of 40 moves between 60 and 100; a depth of 100 goes down
            // to silence.
            env = env * (100 - L.wobbleDepth / 2 + L.wobbleDepth * w / 254) / 100;
        }
        mix[static_cast<size_t>(start + i)] += v * env / 100 * L.volume / 100;
    }
}

// Scales the mix so its loudest moment peaks at `target` (never clipping).
void Normalize(std::vector<int>& mix, int target) {
    // Starting at 1 avoids a division by zero when the mix is empty or silent.
    int peak = 1;
    for (int v : mix)
        peak = std::max(peak, std::abs(v));
    // Quiet mixes are raised as well as loud ones lowered: with a peak of 160 and a target of 112,
    // a sample of 80 becomes 56.
    for (int& v : mix)
        v = v * target / peak;
}

// Converts the signed mix to unsigned 8-bit samples and wraps them in a 44-byte RIFF header.
std::vector<uint8_t> WaveFile(const std::vector<int>& mix) {
    std::vector<uint8_t> pcm;
    int n = static_cast<int>(mix.size());
    int fade = kRate * 10 / 1000;   // 10 ms in and out
    for (int i = 0; i < n; ++i) {
        int v = mix[static_cast<size_t>(i)];
        // Distance to the nearer end, so one ramp serves both the fade in and the fade out, and
        // the first and last samples are exactly silent.
        int edge = std::min(i, n - 1 - i);
        if (edge < fade)
            v = v * edge / fade;
        v = std::max(-127, std::min(127, v));
        // 8-bit WAVE samples are unsigned with silence at 128, so the clamped range becomes 1 to
        // 255.
        pcm.push_back(static_cast<uint8_t>(128 + v));
    }
    std::vector<uint8_t> w;
    w.reserve(44 + pcm.size() + 1);
    // Writes the low byte first, as RIFF requires, whatever the byte order of the machine.
    auto put32 = [&](uint32_t x) {
        for (int k = 0; k < 4; ++k)
            w.push_back(static_cast<uint8_t>(x >> (8 * k)));
    };
    auto put16 = [&](uint32_t x) {
        w.push_back(static_cast<uint8_t>(x));
        w.push_back(static_cast<uint8_t>(x >> 8));
    };
    auto tag = [&](const char* t) {
        for (int k = 0; k < 4; ++k)
            w.push_back(static_cast<uint8_t>(t[k]));
    };
    uint32_t dataSize = static_cast<uint32_t>(pcm.size());
    tag("RIFF");
    // The size of everything after this field, including the padding byte. The cursor tick has 771
    // samples, so this is 808 in a file of 816 bytes.
    put32(36 + dataSize + (dataSize & 1));
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);   // PCM
    put16(1);   // mono
    put32(kRate);
    // Equals the sample rate only because a sample is one byte and there is one channel; it must
    // change along with either.
    put32(kRate);   // bytes per second
    put16(1);       // block align
    put16(8);       // bits
    tag("data");
    put32(dataSize);
    w.insert(w.end(), pcm.begin(), pcm.end());
    // RIFF chunks are padded to an even length; the data size above leaves this byte out.
    if (dataSize & 1)
        w.push_back(128);
    return w;
}

}  // namespace

// Appends one resource per table row and leaves what is already in the list alone.
void MakeSounds(std::vector<GeneratedResource>& out) {
    for (const Effect& e : Effects()) {
        std::vector<int> mix;
        // Multiplying by 31 leaves room for the layers: no effect has more than six, so no two
        // layers in the table share a seed.
        uint32_t seed = static_cast<uint32_t>(e.sound) * 31u;
        for (const Layer& layer : e.layers)
            Render(mix, layer, seed++);
        // a little silence after the end so nothing is cut off
        mix.resize(mix.size() + kRate / 100, 0);
        // the interface ticks stay soft, everything else is played full
        Normalize(mix, e.sound >= 35 ? 56 : 112);
        out.push_back({"WAVE", AudioResourceId(e.sound), WaveFile(mix)});
    }
}
