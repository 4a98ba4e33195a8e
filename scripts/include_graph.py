#!/usr/bin/env python3
"""The house's include graph, read from the sources: its rooms (a folder of
src/, or a wing's folder src/WING/ROOM), wings, floors (the longest chain of
includes down to a room that includes none), arrows (one room including
another), arrows that run back up the wings' order, and circles (rooms that
include each other round a loop). Tests are left out; a main is no room.
Usage: scripts/include_graph.py [CHECKOUT]"""
import os,re,sys,collections
root=sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'); src=os.path.join(root,'src')
WINGS=['system','figures','lists','program','tools','web']
inc=re.compile(r'^\s*#\s*include\s+"([^"]+)"',re.M)
def room_of_path(rel):
    p=rel.split('/')
    if p[0] in WINGS and len(p)>2: return p[0]+'/'+p[1]
    if len(p)>1: return p[0]
    return p[0]  # mains
rooms=set(); edges=set()
for d,_,fs in os.walk(src):
    for f in fs:
        if not f.endswith(('.cpp','.h')) or f.endswith('_test.cpp'): continue
        rel=os.path.relpath(os.path.join(d,f),src)
        r=room_of_path(rel); rooms.add(r)
        for i in inc.findall(open(os.path.join(d,f)).read()):
            if not os.path.exists(os.path.join(src,i)): continue
            t=room_of_path(i)
            if t!=r: edges.add((r,t))
mains={r for r in rooms if r.endswith('.cpp')}
rooms-=mains
g=collections.defaultdict(set)
for a,b in edges: g[a].add(b)
# floors: longest path to a sink
memo={}
def floor(r,stack=()):
    if r in memo: return memo[r]
    if r in stack: return 0
    f=1+max([floor(t,stack+(r,)) for t in g[r]] or [0])
    memo[r]=f; return f
for r in rooms|mains: floor(r)
# circles: SCCs >1
idx={};low={};st=[];on=set();sccs=[];c=[0]
def sc(v):
    idx[v]=low[v]=c[0];c[0]+=1;st.append(v);on.add(v)
    for w in g[v]:
        if w not in idx: sc(w);low[v]=min(low[v],low[w])
        elif w in on: low[v]=min(low[v],idx[w])
    if low[v]==idx[v]:
        comp=[]
        while True:
            w=st.pop();on.discard(w);comp.append(w)
            if w==v:break
        if len(comp)>1: sccs.append(comp)
for v in list(rooms|mains):
    if v not in idx: sc(v)
wing=lambda r: r.split('/')[0] if '/' in r else None
up=[(a,b) for a,b in edges if wing(a) and wing(b) and WINGS.index(wing(b))>WINGS.index(wing(a))]
print("rooms",len(rooms),"wings",len({wing(r) for r in rooms if wing(r)}),"floors",max(memo[r] for r in rooms),"arrows",len([e for e in edges if e[0] in rooms and e[1] in rooms]),"arrows back up (wing order)",len(up),"circles",len(sccs))
