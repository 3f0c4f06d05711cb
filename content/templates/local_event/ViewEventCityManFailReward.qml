import Orvale

EventFailReward { script: "EventCityManFailRewardPopup"; localEvent: "CityMan" }
