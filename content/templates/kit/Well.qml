import Orvale

// A sunken area of a panel, behind a list or a group of slots.
Sprite { sprite: "ui_well" }
