import Orvale

// One reward on a tile, filled through RewardImage.
ItemSlot { script: "RewardImage" }
