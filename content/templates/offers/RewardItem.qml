import Orvale

ItemSlot { script: "RewardItemItemView" }
