import Orvale

EventDialogueLine { onRight: true }
