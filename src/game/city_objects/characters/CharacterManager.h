#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/city_objects/CharacterEnums.h"

namespace orvale {

class AICharacterFacade;
class MapCharacterPos;

/// Someone of the town has been given a place to stand, or has left it.
struct ResidentPlaced {};

/// Owns the characters of the city. It spawns them when they are first needed and, whenever the camera has come
/// to rest, brings them to the free spots nearby.
class CharacterManager final : public Component {
public:
    using Action = std::function<void()>;
    using Characters = OrderedMap<std::string, Ref<AICharacterFacade>>;

    static constexpr const char* MainCharacterKey = "Zidozu";
    static constexpr const char* CatKey = "Brown";

    /// When the city starts, and at each return from the board.
    Task<> Init();

    /// Spawns the character if need be; it is invisible until it is placed. Empty for one that cannot appear.
    Task<Ref<AICharacterFacade>> GetCharacterAsync(std::string key);
    const Characters& GetCharacters() const { return _characters; }
    Ref<AICharacterFacade> GetMainChar() const { return _characters.GetOr(MainCharacterKey); }
    void DespawnCharacter(const std::string& key);
    void DespawnExceptMain();

    /// Where someone stands in the town, or is on their way to.
    struct Place {
        std::string key;
        Vec2 feet;
    };
    /// Everyone who has been given a place, in the order in which they were first spawned.
    std::vector<Place> Places() const;
    /// Puts everyone back where they stood, at once, as a scene that a restart takes up found them: each who stood on
    /// a spot holds it again, and those of the town who were not there go.
    Task<> PutBack(std::vector<Place> places);

    /// Fades in at the start of the spot's path and walks it. `action` and `onComplete` follow every leg.
    Task<> StartCharMove(Ref<AICharacterFacade> character, Ref<MapCharacterPos> posData, DialogueExpressionType action,
                         Action onComplete = {});
    void StartCharTeleport(Ref<AICharacterFacade> character, Ref<MapCharacterPos> posData,
                           DialogueExpressionType action);
    void StartCharRotate(Ref<AICharacterFacade> character, Vec2 pos);

    /// One who speaks in a scene and does not already stand where the camera looks, above the dialogue, walks in to
    /// the nearest free spot there.
    void BringOnStage(Ref<AICharacterFacade> character);
    /// One who speaks in a scene and finds no free spot in sight stands beside someone who is there, on the same
    /// ground, clear of the others and, where there is such a place, of the town's tall things in front of them.
    /// False when there is no such place in sight either.
    bool StandBeside(Ref<AICharacterFacade> character);
    /// Whether a figure standing there would be half hidden by something tall of the town drawn in front of it.
    static bool IsHiddenByScenery(Vec2 feet);
    /// Placed, and seen whole where the camera is heading, in the part of the view that the dialogue leaves clear.
    bool IsOnStage(const AICharacterFacade& character) const;
    static bool IsOnStage(Vec2 position);
    /// The part of the view that the dialogue leaves clear for the town, in world units about the view's centre:
    /// above its portraits, below its Skip button and the letterbox, and off the window's edges.
    /// At the camera's size, or at the size that it is zooming to.
    static Rect Stage(float size);
    static Rect Stage();
    /// Where the camera looks, and how widely.
    struct Frame {
        Vec2 target;
        float size = 0;
    };
    /// How the camera should look, from `target` at `size`, for figures standing at these places to be seen whole
    /// on the stage: it moves as little as that takes and zooms out as far as `widest` if they do not fit. Those that
    /// do not fit even then are left out, the last first.
    static Frame FrameStage(const std::vector<Vec2>& feet, Frame from, float widest);
    /// The same for boxes in world units, on the part of the view that `stage` gives at each size.
    using StageAt = std::function<Rect(float size)>;
    static Frame FrameStage(const std::vector<Rect>& boxes, Frame from, float widest, const StageAt& stage);
    /// The parts of the view that a scene's answers leave clear while they are offered, with the dialogue: above the
    /// portraits, under the answers and beside them, and in a wide window beside them all, in world units about the
    /// view's centre at `size`: where what the line speaks of and who speaks it can be seen.
    static std::vector<Rect> StagesBesideAnswers(int answers, float size);
    /// How the camera should look for as many of these boxes as it can take in to stand whole on one of the parts of
    /// the view that the answers leave clear, the first first: the part that takes in the most of the first `first`,
    /// then the most of all, and of those the least widened, then the nearest.
    static Frame FrameBesideAnswers(const std::vector<Rect>& boxes, size_t first, int answers, Frame from,
                                    float widest);
    /// A figure's box about its feet, in world units.
    static Rect FigureAt(Vec2 feet);
    /// Whether a figure standing there would be drawn under the top bar's counters or one of the town's buttons once
    /// the camera has come to its target: the player could neither see it whole nor tap it there.
    static bool IsUnderTheHud(Vec2 feet);
    /// Where the town's buttons stand, as one number that changes when one comes, goes or moves.
    static uint64_t HudPlaces();

    /// Whether characters follow the camera.
    void CheckCameraChange(bool onOff);

    /// World units a second.
    float characterSpeed = 0.7f;
    float characterRunSpeed = 2.8f;
    int characterSortingOrder = 7;

private:
    void Bind(Refs& refs) override;
    void BuildCharacterList();
    bool CanWatchCamera() const;
    Task<> MoveCharactersOnUpdate();
    /// Sends those who stand under one of the town's buttons, now that one has come or moved over them, to the nearest
    /// spot in sight: the camera has not moved, and nothing else would.
    void MoveFromUnderTheHud();
    /// The introduced residents whom nothing has placed yet, as a scene that a restart plays again begins.
    Task<> PlaceResidentsForScene();
    Task<> CheckAndMoveChar(std::string key);
    Task<> BringNearCamera(Ref<AICharacterFacade> character);
    Ref<MapCharacterPos> FindSpotNearCamera(const std::string& key) const;
    void FadeInAt(AICharacterFacade& character, Vec2 finalPos);
    /// Whoever else stands on the spot steps aside to the nearest free one, so that two are never drawn as one.
    void MakeRoom(const AICharacterFacade& comer, const MapCharacterPos& spot);
    std::vector<Ref<MapCharacterPos>> TakenSpots() const;

    Characters _characters;
    /// Who may appear besides the main character.
    std::vector<std::string> _characterList;
    /// The spot that each was last given. Nobody is sent to one of these.
    OrderedMap<std::string, Ref<MapCharacterPos>> _characterMapPos;
    Subscription _changeChecker;
    Subscription _hudChecker;
    bool _isLoaded = false;
    /// The scene that a restart took up has put its cast back where they stood, until it ends.
    bool _putBack = false;
};

}  // namespace orvale
