import Orvale

PushButton { tone: "teal" }
