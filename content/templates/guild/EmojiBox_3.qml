import Orvale

EmojiBox { picture: "Emoticon_3" }
