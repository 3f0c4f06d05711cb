import Orvale

EventFailReward { script: "EventFortressFailRewardPopup"; localEvent: "Fortress" }
