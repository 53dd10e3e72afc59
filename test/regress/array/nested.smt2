; Arrays of arrays: reads of reads, stores of arrays, equalities of both
; levels, functions over arrays.
; EXPECT: sat
; EXPECT: unsat
; EXPECT: unsat
; EXPECT: unsat
(set-logic QF_AUFBV)
(declare-const m (Array (_ BitVec 2) (Array (_ BitVec 2) (_ BitVec 3))))
(declare-const n (Array (_ BitVec 2) (Array (_ BitVec 2) (_ BitVec 3))))
(declare-const r (Array (_ BitVec 2) (_ BitVec 3)))
(declare-const i (_ BitVec 2))
(declare-const j (_ BitVec 2))
(declare-fun g ((Array (_ BitVec 2) (_ BitVec 3)) (_ BitVec 2)) (_ BitVec 3))
(assert (= n (store m i r)))
(assert (= (select (select m j) #b01) #b101))
(assert (= (select r #b01) #b010))
(assert (distinct (g (select n j) i) (g (select m j) i)))
(check-sat)
(push 1)
(assert (distinct i j))
(check-sat)
(pop 1)
(push 1)
(assert (= (select (select n i) #b10) (bvadd (select r #b10) #b001)))
(check-sat)
(pop 1)
(assert (= i j))
(assert (= (g (select n j) i) (g r j)))
(assert (distinct (select n i) r))
(check-sat)
