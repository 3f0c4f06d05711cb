import Orvale

GuildChatTextLine { script: "GuildChatLeftItemView"; mine: false }
