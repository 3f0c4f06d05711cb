import Orvale

EventDialogueLine { onRight: false }
