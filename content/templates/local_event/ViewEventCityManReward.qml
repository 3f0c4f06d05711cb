import Orvale

EventSuccessReward { script: "EventCityManRewardPopup"; localEvent: "CityMan"; picture: "hud_city" }
