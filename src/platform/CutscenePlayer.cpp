#include "engine/scene/Templates.h"
#include "platform/VideoPlayer.h"

namespace orvale {

/// Plays templates as clips. Such a template animates itself, and sets its property `finished` at the end.
class CutscenePlayer final : public VideoPlayer {
public:
    bool Play(std::string_view clip) override {
        Stop();
        _scene = Instantiate(clip, this);
        if (!_scene || !_scene->Has("finished")) return false;
        _scene->OnChanged("finished").Subscribe(this, [this] { _ended.OnNext(); });
        return true;
    }

    void Stop() override {
        if (_scene) _scene->Destroy();
    }

    bool IsPlaying() const override { return _scene && !_scene->Get("finished").AsBool(); }
    Stream<> OnEnded() const override { return _ended; }

private:
    /// A clip is watched, not glanced at: it keeps the window at its full rate however little moves.
    void Update() override {
        if (_scene) Clock::NoteLiveMotion();
    }

    Ref<Node> _scene;
    Subject<> _ended;
};

ORVALE_COMPONENT(CutscenePlayer)

}  // namespace orvale
