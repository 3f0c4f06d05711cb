import Orvale

EmojiBox { picture: "Emoticon_1" }
