import Orvale

PushButton { tone: "green" }
