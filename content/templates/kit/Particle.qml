import Orvale

Sprite {}
