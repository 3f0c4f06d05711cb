import Orvale

GuildChatTextLine { script: "GuildChatRightItemView"; mine: true }
