#!/usr/bin/env bash
# Runs the game on the null platform on a script while tools/serve-remote serves the sample remote documents
# on a free port of this machine:  with-sample-server.sh GAME SCRIPT SERVE-REMOTE
set -euo pipefail
game="$1" script="$2" serve="$3"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
"$serve" --port "$port" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null' EXIT
for _ in $(seq 100); do  # until it listens
  python3 -c 'import socket, sys; socket.create_connection(("127.0.0.1", int(sys.argv[1])), 1)' "$port" 2>/dev/null && break
  sleep 0.05
done
"$game" --platform null --fresh-data --ad-fill 0 --remote-base "http://127.0.0.1:$port" --script "$script"
