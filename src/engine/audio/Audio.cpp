/*
 * Mixes named sounds into one 16-bit mono stream that a Qt sink pulls. Play and Stop keep two
 * records: a deadline on the engine's clock, which IsPlaying reads, and voices in the mixer, which
 * exist only once a device is open. The index is read at first use, and a sound's samples when it
 * is first played with a device. The mixer's lock guards the list of voices.
 */
#include "engine/audio/Audio.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMediaDevices>
#include <mutex>

#include "engine/base/Paths.h"
#include "engine/core/Clock.h"

namespace orvale::Audio {
namespace {

constexpr int WavHeaderSize = 44;
// The change of gain per sample: 1/16000, so a full fade takes half a second.
constexpr float FadeStep = 1 / (0.5f * SampleRate);
constexpr size_t MostVoices = 16;
constexpr int BufferedMilliseconds = 80;

// A deadline of -1 means not playing, and infinity a loop that runs until stopped. Voices point at
// these entries, so an entry must keep its address while one plays; the map never moves or drops
// them.
struct Sound {
    double seconds = 0;
    bool loop = false;
    double playingUntil = -1;
    QByteArray samples;
};

QByteArray ReadBuilt(const std::string& path) {
    QFile file(QString::fromStdString(Paths::BuiltContent(path)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::map<std::string, Sound, std::less<>>& Sounds() {
    static auto sounds = [] {
        std::map<std::string, Sound, std::less<>> all;
        const QJsonObject index = QJsonDocument::fromJson(ReadBuilt("sounds.json")).object();
        for (const QString& name : index.keys()) {
            const QJsonValue entry = index[name];
            all[name.toStdString()] = {.seconds = entry["seconds"].toDouble(), .loop = entry["loop"].toBool()};
        }
        return all;
    }();
    return sounds;
}

Sound* Find(std::string_view name) {
    const auto found = Sounds().find(name);
    return found == Sounds().end() ? nullptr : &found->second;
}

/// Sums the voices for the device, which may ask from a thread of its own.
class Mixer final : public QIODevice {
public:
    Mixer(const QAudioDevice& device, const QAudioFormat& format) : _sink(device, format) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        _sink.setBufferSize(format.bytesForDuration(BufferedMilliseconds * 1000));
        _sink.start(this);
    }
    // The sink is the first member and so the last destroyed. It must stop pulling before the
    // voices and the lock are gone.
    ~Mixer() override { _sink.stop(); }

    // One-shots start at full gain to keep their attack and are dropped when 16 voices are
    // playing; loops start silent, fade in and are let in regardless.
    void Start(const Sound& sound) {
        const std::lock_guard lock(_lock);
        if (sound.loop || _voices.size() < MostVoices)
            _voices.push_back({.sound = &sound, .gain = sound.loop ? 0.f : 1.f});
    }
    void FadeOut(const Sound& sound) {
        const std::lock_guard lock(_lock);
        for (Voice& voice : _voices) voice.stopping |= voice.sound == &sound;
    }
    void SetMuted(bool muted) { _sink.setVolume(muted ? 0 : 1); }

    bool isSequential() const override { return true; }
    // A constant, so the stream never looks exhausted; with no voices it yields silence.
    qint64 bytesAvailable() const override { return SampleRate; }

private:
    struct Voice {
        const Sound* sound;
        float gain;
        qsizetype position = 0;
        bool stopping = false, over = false;

        float Next() {
            const qsizetype length = sound->samples.size() / 2;
            if (sound->loop && position == length) position = 0;
            gain = std::min(gain + (stopping ? -FadeStep : FadeStep), 1.f);
            // An empty loop ends here too, since its position equals its length even after the
            // wrap. A finished voice gives 0 until readData removes it after the block.
            over = position == length || gain <= 0;
            return over ? 0 : reinterpret_cast<const int16_t*>(sound->samples.constData())[position++] * gain;
        }
    };

    qint64 readData(char* data, qint64 size) override {
        const std::lock_guard lock(_lock);
        for (int16_t& sample : std::span(reinterpret_cast<int16_t*>(data), size / 2)) {
            float sum = 0;
            for (Voice& voice : _voices) sum += voice.Next();
            // Loud voices can add up past 16 bits: two at 20000 make 40000, which is cut to 32767
            // instead of wrapping to a negative value.
            sample = static_cast<int16_t>(std::clamp<float>(sum, INT16_MIN, INT16_MAX));
        }
        std::erase_if(_voices, [](const Voice& voice) { return voice.over; });
        return size / 2 * 2;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    QAudioSink _sink;
    std::mutex _lock;
    std::vector<Voice> _voices;
};

std::unique_ptr<Mixer> mixer;

// Deadlines from the old run would mean nothing on a clock that starts again. Loaded samples stay,
// but output is silent until OpenDevice is called again.
const bool resetRegistered = OnEngineReset([] {
    mixer.reset();
    for (auto& [name, sound] : Sounds()) sound.playingUntil = -1;
});

}  // namespace

void OpenDevice() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;
    QAudioFormat format;
    format.setSampleRate(SampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    mixer = std::make_unique<Mixer>(device, format);
}

void SetMuted(bool muted) {
    if (mixer) mixer->SetMuted(muted);
}

bool Exists(std::string_view name) { return Find(name) != nullptr; }

bool IsPlaying(std::string_view name) {
    const Sound* sound = Find(name);
    return sound && Clock::RealTime() < sound->playingUntil;
}

void Play(std::string_view name) {
    Sound* sound = Find(name);
    // A loop is not doubled, while a one-shot may overlap itself. One that Stop is still fading
    // counts as stopped, so a new voice fades in over it.
    if (!sound || (sound->loop && IsPlaying(name))) return;
    sound->playingUntil = sound->loop ? std::numeric_limits<double>::infinity() : Clock::RealTime() + sound->seconds;
    if (!mixer) return;
    // Loaded before the voice starts and outside the mixer's lock, so reading the file does not
    // hold up the sink.
    if (sound->samples.isEmpty()) sound->samples = ReadBuilt("sounds/" + std::string(name) + ".wav").mid(WavHeaderSize);
    mixer->Start(*sound);
}

void Stop(std::string_view name) {
    Sound* sound = Find(name);
    if (!sound) return;
    sound->playingUntil = -1;
    if (mixer) mixer->FadeOut(*sound);
}

}  // namespace orvale::Audio
