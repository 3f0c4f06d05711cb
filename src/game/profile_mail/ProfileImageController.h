#pragma once

#include "engine/core/Reactive.h"
#include "engine/core/Task.h"
#include "game/profile_mail/ProfileImageDesign.h"

#include <string>
#include <vector>

namespace orvale {

class UserData;
struct ProfileDataLocal;
class QuestController;
class SubscribeVIPController;

/// One picture of the picture list.
class IProfileImageData {
public:
    virtual ~IProfileImageData() = default;
    virtual int Index() const = 0;
};

class ProfileImageData final : public IProfileImageData {
public:
    explicit ProfileImageData(int index) : _index(index) {}
    explicit ProfileImageData(const ProfileImageDesign& row) : _index(row.Index) {}
    int Index() const override { return _index; }

private:
    int _index;
};

/// Which pictures the player owns: it unlocks them as the player gets on, and announces the new ones.
class ProfileImageController final : public Object {
public:
    static inline Ref<ProfileImageController> Instance;

    ProfileImageController(UserData& userData, QuestController& quests, SubscribeVIPController& vip);

    void Init();
    void AddProfile(const std::vector<ProfileImageDesign>& rows, bool fromInit, bool showPopup);
    void TryAddProfile(ProfileCondition condition, bool showPopup);
    void TryAddProfile(const std::vector<ProfileCondition>& conditions);
    bool CheckCondition(const ProfileImageDesign& row) const;
    bool CheckCondition(const ProfileImageDesign& row, ProfileCondition condition) const;
    const std::vector<ProfileImageDesign>& GetList();
    /// Owned pictures first, then the rest; each group by Order.
    std::vector<ProfileImageDesign> GetOrderedList();
    /// How the player unlocks the picture.
    std::string GetDescription(int index) const;
    std::string GetDescription(const ProfileImageDesign& row, ProfileCondition condition) const;
    bool HasImage(int index) const;
    /// Whether a reward key names a picture.
    static bool IsProfileImage(const std::string& key, const ProfileImageDesign** row = nullptr);
    /// A VIP picture is owned while the VIP is active at its level and that level's gift was claimed.
    void OnSetProfileInfo();
    /// A reward that names a picture: grants the first one whose name holds the key.
    void GrantProfileImageReward(const std::string& rewardKey);
    Task<> TryShowPopup(std::vector<ProfileImageDesign> rows);

    /// The VIP level whose gift the player claimed last in this run; not saved.
    int currentProfileIndex = -1;

private:
    UserData& _userData;
    ProfileDataLocal& _profile;
    QuestController& _quests;
    SubscribeVIPController& _vip;
    std::vector<ProfileImageDesign> _rows;
    bool _rowsRead = false;
};

}  // namespace orvale
