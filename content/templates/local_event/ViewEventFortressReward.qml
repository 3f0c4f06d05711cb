import Orvale

EventSuccessReward { script: "EventFortressRewardPopup"; localEvent: "Fortress"; picture: "hud_fortress" }
