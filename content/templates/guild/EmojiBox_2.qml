import Orvale

EmojiBox { picture: "Emoticon_2" }
