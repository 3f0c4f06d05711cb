import Orvale

PushButton { tone: "red" }
