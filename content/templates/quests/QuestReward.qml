import Orvale

ItemSlot { script: "QuestRewardView"; tone: "gold"; width: 150 }
