import Orvale

// Cream in a wooden frame. Keep its content 56 units from the edges.
Sprite { sprite: "ui_panel"; raycast: true }
