import Orvale

Node {
    Flutterer { color: "#ffd84a" }
    Flutterer { color: "#8fd0ff"; x: 0.7; y: 0.4; reach: -0.7; period: 7.3 }
    Flutterer { color: "#ff9fc4"; x: -0.6; y: 0.2; reach: 0.6; period: 11.1 }
}
