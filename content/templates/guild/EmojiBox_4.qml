import Orvale

EmojiBox { picture: "Emoticon_4" }
