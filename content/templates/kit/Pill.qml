import Orvale

// A dark see-through backing for a counter or a caption.
Sprite { sprite: "ui_pill"; color: "#b34a2c1a"; height: 56; borderScale: Math.min(1, height / 56) }
